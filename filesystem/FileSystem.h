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
// A path as typed or pasted into a field: without the blanks around it, and without one pair of double quotes
// around it (what a file manager's "copy as path" gives).
QString PathAsPasted(const QString& text);
