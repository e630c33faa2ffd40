// Started by the screen geometry test on a platform and screen of its choosing: opens the window with the settings
// file named as the only argument and prints how its position is meant, "frame" or "client", and the position
// (on the minimal platform, whose windows, like X11's before the window manager frames them, have no known frame
// margins); then "fits" or "cut" and the window's height: whether the whole window and every control of it lie on
// the screen's available area.

#include "app/MainUnit.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <private/qwindow_p.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (application.arguments().size() != 2)
        return 2;
    // Placement alone is measured: no installation of this machine may fill the window.
    TMain window(application.arguments().at(1), [] { return QStringList(); });
    window.ShowCentred();
    const bool byFrame =
        QWindowPrivate::get(window.windowHandle())->positionPolicy == QWindowPrivate::WindowFrameInclusive;
    std::printf("%s %d,%d\n", byFrame ? "frame" : "client", window.x(), window.y());

    const QRect available = window.screen()->availableGeometry();
    bool fits = available.contains(window.frameGeometry());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible() && control->isWindow() == false)
            fits = fits && available.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
    }
    std::printf("%s %d\n", fits ? "fits" : "cut", window.height());
    return 0;
}
