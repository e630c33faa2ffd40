/*
 * Answers each existence test with a single stat or lstat on the path in the file system's own
 * encoding, and flushes a folder through a descriptor opened for that call alone.
 */
#include "filesystem/FileSystem.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A failed stat gives false here too, so a missing path is neither a folder nor a file.
    return StatPath(path, status) && !S_ISDIR(status.st_mode);
}

bool EntryExists(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    return !native.contains('\0') && ::lstat(native.constData(), &status) == 0;
}

bool SyncFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.contains('\0'))
        return false;
    // O_DIRECTORY makes the open fail on anything but a folder, so a file's path gives false.
    const int folder = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}
