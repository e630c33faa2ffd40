#pragma once
// What the single-instance guard needs of the system: where the launchers of one user on one settings file meet,
// and letting the first of them come to the front when a later one asks it.

#include <QString>
#include <QtGlobal>

struct TInstancePlace {
    // The lock file that the first launcher holds; empty when the system offers no folder of the user's own.
    QString LockFile;
    // The name of the local server by which the first launcher hears of later ones.
    QString ServerName;
};

// Both named "ostryx-" and a hash of the user and the settings file's absolute, cleaned path (case-folded where
// file names ignore case), in a folder only the user may write in: the runtime folder off Windows (XDG_RUNTIME_DIR,
// else one Qt makes for the user), the user's temporary folder on Windows, whose pipe names need no folder.
TInstancePlace InstancePlaceOf(const QString& settingsFile);

// The platform's parts of the place.
QString CurrentUserName();   // the user ID off Windows, the account name on Windows
QString UserRuntimeFolder();   // empty when there is none
QString ComparablePath(const QString& cleanAbsolutePath);   // as the file system compares names
QString LocalServerName(const QString& folder, const QString& baseName);

// Allows the running process to take the foreground, which Windows grants only with the consent of the process in
// front: a later start, which the user just began. Nothing to do elsewhere.
void AllowToComeToFront(qint64 processId);
