// The size an engine's -width and -height get at every scale factor, and where the window opens.

#include "ScreenProbe.h"
#include "WindowHarness.h"

#include "app/ScreenGeometry.h"
#include "tests/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString DesktopSizeOnScreen(int width, int height, int logicalDpi)
{
    return ProbeOnScreen("desktop_size_probe", width, height, logicalDpi, 1);
}

TEST(ScreenGeometry, TheDesktopSizeIsTheMonitorsOwnAtEveryScaleFactor)
{
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {   // scale factors 1, 1.25, 1.5, 1.75, 2 and 3
        EXPECT_EQ(DesktopSizeOnScreen(1280, 1024, dpi), "1280x1024") << "at " << dpi << " dpi";
        EXPECT_EQ(DesktopSizeOnScreen(1366, 768, dpi), "1366x768") << "at " << dpi << " dpi";
    }
}

TEST(ScreenGeometry, TheWindowOpensCentredOrWithinTheAvailableArea)
{
    const QRect desktop(0, 0, 1920, 1080);
    const QRect available(0, 0, 1920, 1040);   // a task bar below
    const struct {
        const char* name;
        QRect desktop, available;
        QSize frame;
        QPoint expected;
    } cases[]{
        {"fits: centred", desktop, available, {460, 500}, {730, 290}},
        {"two monitors side by side: centred across them",
         {0, 0, 3840, 1080},
         {0, 0, 3840, 1040},
         {460, 500},
         {1690, 290}},
        // 1366x768 at 192 dpi: 683x384 logical, a panel of 24 at the top.
        {"taller than the area: top-left corner and title bar inside",
         {0, 0, 683, 384},
         {0, 24, 683, 360},
         {470, 540},
         {106, 24}},
        {"larger both ways", {0, 0, 683, 384}, {0, 24, 683, 360}, {800, 540}, {0, 24}},
        {"centred position would hang below the area", {0, 0, 800, 600}, {0, 0, 800, 400}, {300, 380}, {250, 20}},
        {"a monitor left of the origin", {-1280, 0, 1280, 720}, {-1280, 30, 1280, 690}, {460, 700}, {-870, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpeningPosition(c.desktop, c.available, c.frame), c.expected) << c.name;
}

TEST(ScreenGeometry, TheWindowIsPlacedByItsFrameWhereTheFrameComesLater)
{
    // Where the frame's margins are unknown when the window is placed (X11 before the window manager frames it), the
    // point must be the frame's: placed by its client area, the title bar would open above the screen.
    QTemporaryDir folder;
    QProcess probe;
    const QString placement =
        OutputOf(probe, "window_placement_probe", {"-platform", "minimal", folder.filePath("Ostryx/ostryx.cfg")});
    EXPECT_TRUE(placement.startsWith("frame ")) << placement.toStdString();
}

TEST(ScreenGeometry, OnAScreenTooSmallForItTheWindowShrinksSoEveryControlStaysOnIt)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath("Ostryx/ostryx.cfg");
    // 800x600 at 150%: 533x400 for the window, which the design makes 460 high. (Its width is the font's: with
    // Wine's wider fonts it is wider than 533.)
    const QString small = ProbeOnScreen("window_placement_probe", 800, 600, 144, 1.5, {settings});
    EXPECT_TRUE(small.section('\n', 1).startsWith("fits ")) << small.toStdString();
#ifndef Q_OS_WIN
    EXPECT_FALSE(small.contains("wide")) << small.toStdString();
#endif
    // Where it fits, it keeps its designed height.
    const QString large = ProbeOnScreen("window_placement_probe", 1920, 1080, 96, 1, {settings});
    EXPECT_EQ(large.section('\n', 1).section(' ', 0, 0), "fits") << large.toStdString();
    EXPECT_GE(large.section('\n', 1).section(' ', 1).toInt(), 460) << large.toStdString();
}

}   // namespace
