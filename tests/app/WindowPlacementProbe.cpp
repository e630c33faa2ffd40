// Started by the screen geometry test on a platform and screen of its choosing: opens the window with the settings
// file named as the only argument and prints how its position is meant, "frame" or "client", and the position
// (on the minimal platform, whose windows, like X11's before the window manager frames them, have no known frame
// margins); then "fits" and the window's height when the whole window and every control of it lie within the top and
// bottom of the screen's available area, else "cut" and the first part that does not; then "wide" when the window is
// wider than that area.

#include "app/MainUnit.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <private/qwindow_p.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (QApplication::arguments().size() != 2)
        return 2;
    // Placement alone is measured: no installation of this machine may fill the window.
    TMain window(QApplication::arguments().at(1), [] { return QStringList(); });
    window.ShowCentred();
    const bool byFrame =
        QWindowPrivate::get(window.windowHandle())->positionPolicy == QWindowPrivate::WindowFrameInclusive;
    std::printf("%s %d,%d\n", byFrame ? "frame" : "client", window.x(), window.y());

    const QRect available = window.screen()->availableGeometry();
    const auto report = [&](const QString& part, const QRect& place) {
        std::printf("cut %s %d,%d %dx%d of %d,%d %dx%d\n", qPrintable(part), place.x(), place.y(), place.width(),
                    place.height(), available.x(), available.y(), available.width(), available.height());
        return 0;
    };
    const auto within = [&](const QRect& place) {
        return place.top() >= available.top() && place.bottom() <= available.bottom();
    };
    if (!within(window.frameGeometry()))
        return report(QStringLiteral("window"), window.frameGeometry());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (control->isVisible() && !control->isWindow() && !within(place))
            return report(control->objectName(), place);
    }
    std::printf("fits %d\n", window.height());
    if (window.frameGeometry().width() > available.width())
        std::printf("wide %d\n", window.frameGeometry().width());
    return 0;
}
