/*
 * Builds the user's settings folder from the local application-data path, which Windows is asked
 * to create if missing, or uses the executable's folder on failure.
 */
#include "settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

#include <shlobj.h>

QString UserSettingsFolder()
{
    wchar_t path[MAX_PATH];
    if (SUCCEEDED(
            SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
        return QString::fromWCharArray(path) + QStringLiteral("\\Ostryx\\");
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + u'\\';
}
