// Started by the screen geometry test on a screen it describes (the platform argument names an offscreen
// configuration): prints the primary screen's size as the launcher hands it to an engine, as "WIDTHxHEIGHT".

#include "app/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QSize size = DevicePixelSize(*QGuiApplication::primaryScreen());
    std::printf("%dx%d\n", size.width(), size.height());
    return 0;
}
