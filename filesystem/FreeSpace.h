#pragma once
// Room on a file system, asked before work that writes much (a download, an install's staged files), so that it is
// refused at once with a reason instead of failing half-way with a full disk.

#include <QString>

// The bytes this user may still write on the file system of folder, or of its nearest existing parent when it
// does not exist yet; -1 when the system cannot tell.
qint64 FreeBytes(const QString& folder);

// Why `needed` bytes do not fit into folder, which has freeBytes free: "There is not enough free space in "<folder>":
// <needed> are needed, <free> are free."; empty when they fit or the free space is unknown (-1).
QString RoomProblem(const QString& folder, qint64 needed, qint64 freeBytes);
