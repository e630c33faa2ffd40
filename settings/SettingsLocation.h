#pragma once
// Where the settings file lives.

#include <QString>

// The user's configuration folder (the local application-data folder on Windows) followed by "Ostryx" and a
// separator; the folder of the executable, with a separator, when the system names no such folder.
// Off Windows that is QStandardPaths' generic configuration folder, which honours XDG_CONFIG_HOME.
QString SettingsFolder();
// SettingsFolder() followed by "ostryx.cfg".
QString SettingsFilePath();
