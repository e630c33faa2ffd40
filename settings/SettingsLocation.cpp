#include "settings/SettingsLocation.h"

QString SettingsFilePath()
{
    return SettingsFolder() + QStringLiteral("ostryx.cfg");
}
