#pragma once
// What counts as an executable file on POSIX, links followed. Two rules for two uses: the engine guess proposes
// only a file this user may run, the program lookup takes the first regular file with any execute bit set.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// A regular file with the execute bit of its owner, its group or others set, whoever this user is.
inline bool IsFileWithAnyExecuteBit(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// A regular file that this user may execute.
inline bool IsFileThisUserMayExecute(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    return ::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(native.constData(), X_OK) == 0;
}
