#pragma once
// The platform's file services that the launcher needs: path building and existence tests.

#include <QChar>
#include <QString>

// The separator put between path parts: '/' on POSIX, '\' on Windows.
QChar PathSeparator();
// dir, the separator and name, exactly: nothing is normalised ("a/" and "b" give "a//b").
QString JoinPath(const QString& dir, const QString& name);
// The path names an existing folder (links followed).
bool FolderExists(const QString& path);
// The path names an existing entry that is not a folder (links followed).
bool FileExists(const QString& path);
// Something has the path: an entry of any kind, a link itself whatever it leads to (a link leading nowhere, a Windows
// shortcut to nothing).
bool EntryExists(const QString& path);
// Makes what was created, renamed or removed in the folder reach the disk (the files' own contents are flushed by
// whoever writes them); false when the system refuses. POSIX only: Windows offers no call that flushes a folder's
// names, and NTFS records a change of names in its own log; there it does nothing.
bool SyncFolder(const QString& path);
// A path as typed or pasted into a field: without the blanks around it, and without one pair of double quotes
// around it (what a file manager's "copy as path" gives).
QString PathAsPasted(const QString& text);
