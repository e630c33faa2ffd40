// The program's icon: every size drawn from the one picture when it is asked for, not scaled from another size.

#include "WindowHarness.h"

#include "app/AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage Drawn(int size)
{
    return DrawOstryxIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(AppIcon, EverySizeIsDrawnFromThePictureWhenAskedFor)
{
    TestApplication();
    const QIcon icon = OstryxIcon();
    ASSERT_FALSE(icon.isNull());
    // The sizes of the desktop's files, and sizes between them that a screen's scale asks for.
    for (const int size : {16, 20, 32, 40, 100, 256}) {
        SCOPED_TRACE(size);
        const QImage image =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(image, Drawn(size));
    }
    // A disabled icon looks otherwise, as the style makes it.
    EXPECT_NE(
        icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        Drawn(32));
}

}   // namespace
