#pragma once
// Where the settings file lives.

#include <QString>

// The user's configuration folder (the local application-data folder on Windows) followed by "Ostryx" and a
// separator; the folder of the executable, with a separator, when the system names no such folder.
// Off Windows that is QStandardPaths' generic configuration folder, which honours XDG_CONFIG_HOME.
QString UserSettingsFolder();
// programFolder with a separator when it holds a file named ".portable" (a launcher carried on a removable drive
// keeps its settings beside itself), else UserSettingsFolder(). Native separators.
QString SettingsFolder(const QString& programFolder);
// SettingsFolder() of the running program's folder, followed by "ostryx.cfg".
QString SettingsFilePath();
