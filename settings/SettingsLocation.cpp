/*
 * Looks for a regular .portable file to choose between the program's folder and the user's; a
 * directory of that name does not count.
 */
#include "settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SettingsFolder(const QString& programFolder)
{
    if (QFileInfo(QDir(programFolder).filePath(QStringLiteral(".portable"))).isFile())
        return QDir::toNativeSeparators(programFolder) + QDir::separator();
    return UserSettingsFolder();
}

QString SettingsFilePath()
{
    return SettingsFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("ostryx.cfg");
}
