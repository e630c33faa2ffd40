#pragma once
// Files, folders and links for fixtures, written as the test spells them; each throws std::runtime_error naming
// the path when the system refuses, so a fixture that was not made fails the test instead of misleading it.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes the bytes (none: an empty file) to path, making the folders above it.
void WriteFileBytes(const QString& path, const QByteArray& bytes = QByteArray());
// The same, then gives the file these permissions (on Windows they set or clear the read-only attribute).
void WriteFileBytes(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions);
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// The path with every link resolved, as a program finds itself or its folder; empty when nothing is there.
QString CanonicalPath(const QString& path);
void MakeFolders(const QString& path);
// POSIX: a symbolic link at link to target, which may be relative or lead nowhere.
void MakeLink(const QString& target, const QString& link);
// Windows: a junction at link to the folder target, else a directory symbolic link. Throws std::runtime_error
// saying why when the system makes neither.
void MakeFolderLink(const QString& target, const QString& link);

// What this process holds open, to compare before and after: its file descriptors on POSIX, its handles of every
// kind on Windows.
int OpenHandleCount();
