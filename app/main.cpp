// Ostryx: a launcher for the Quake engine. It takes no command-line options of its own.

#include "app/MainUnit.h"
#include "installations/InstallFinder.h"
#include "settings/SettingsLocation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostryx"));
    TMain window(SettingsFilePath(), [] { return FindQuakeInstallations(SystemInstallPlaces()); });
    window.ShowCentred();
    application.exec();
    return 0;
}
