/*
 * Answers existence questions through stat, which follows links, so a dangling link is neither a
 * folder nor a file. Whatever stat fails on, such as a path below a folder that may not be
 * searched, gives false from both tests.
 */
#include "filesystem/FileSystem.h"

#include <QFile>

#include <sys/stat.h>

namespace {

bool StatPath(const QString& path, struct stat& status)
{
    const QByteArray native = QFile::encodeName(path);
    // A zero character would silently cut the path short.
    return !native.contains('\0') && ::stat(native.constData(), &status) == 0;
}

}   // namespace

QChar PathSeparator()
{
    return u'/';
}

bool FolderExists(const QString& path)
{
    struct stat status;
    return StatPath(path, status) && S_ISDIR(status.st_mode);
}

bool FileExists(const QString& path)
{
    struct stat status;
    return StatPath(path, status) && !S_ISDIR(status.st_mode);
}
