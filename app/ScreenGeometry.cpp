#include "app/ScreenGeometry.h"

#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <algorithm>

QSize DevicePixelSize(const QScreen& screen)
{
    return screen.handle()->geometry().size();
}

QPoint OpeningPosition(const QRect& desktop, const QRect& available, const QSize& frame)
{
    const QPoint centred(desktop.left() + (desktop.width() - frame.width()) / 2,
                         desktop.top() + (desktop.height() - frame.height()) / 2);
    if (available.contains(QRect(centred, frame)))
        return centred;
    // The right and bottom edges go in first, so that where the window is larger than the area, its left and top
    // edges win.
    const int x = std::max(available.left(), std::min(centred.x(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(centred.y(), available.bottom() + 1 - frame.height()));
    return {x, y};
}
