#pragma once
// A Quake folder's identity in the launcher's records: its canonical path, spelled as the platform's file system
// compares names, so that two spellings of one folder find one record.

#include <QString>

// The canonical path as Windows compares it, letter case aside; as it stands on POSIX.
QString FolderKey(const QString& canonicalPath);
