// Started by the screen geometry test on the minimal platform, whose windows, like X11's before the window manager
// frames them, have no known frame margins: opens the window with the settings file named as the only argument and
// prints how its position is meant, "frame" or "client", and the position.

#include "app/MainUnit.h"

#include <QApplication>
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
    return 0;
}
