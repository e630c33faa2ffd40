/*
 * Builds the user's settings folder from Qt's generic configuration location, or uses the
 * executable's folder when Qt gives none.
 */
#include "settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString UserSettingsFolder()
{
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configuration.isEmpty())
        return QCoreApplication::applicationDirPath() + u'/';
    return configuration + QStringLiteral("/Ostryx/");
}
