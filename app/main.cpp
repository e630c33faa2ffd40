// Ostryx: a launcher for the Quake engine. It takes no command-line options of its own.

#include "app/MainUnit.h"
#include "app/SingleInstance.h"
#include "installations/InstallFinder.h"
#include "settings/SettingsLocation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostryx"));
    const QString settingsFile = SettingsFilePath();
    // A second launcher on the same file would save its values over the first's: it raises the first and ends
    // before it reads or writes anything.
    TSingleInstance instance(settingsFile);
    if (!instance.Claim())
        return 0;
    TMain window(settingsFile, [] { return FindQuakeInstallations(SystemInstallPlaces()); });
    QObject::connect(&instance, &TSingleInstance::AnotherStartAsked, &window, &TMain::ComeToFront);
    window.ShowCentred();
    application.exec();
    return 0;
}
