/*
 * Opens, dates and reads files through a POSIX descriptor kept in FHandle. A failed open returns
 * -1, which is kClosed, so its result is stored unchecked and IsOpen tells the outcome.
 */
#include "filesystem/ReadOnlyFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool TReadOnlyFile::Open(const QString& path)
{
    Close();
    const QByteArray native = QFile::encodeName(path);
    // A zero character would silently cut the path short.
    if (!native.contains('\0'))
        FHandle = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);   // a pipe must not block
    return IsOpen();
}

QDateTime TReadOnlyFile::LastModified() const
{
    struct stat status;
    if (::fstat(int(FHandle), &status) != 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000,
                                          Qt::UTC);
}

qint64 TReadOnlyFile::ReadSome(qint64 offset, char* data, qint64 size) const
{
    ssize_t got;
    // A signal can interrupt the read before any byte arrives, so that case is tried again. pread
    // leaves the descriptor's own position alone.
    do
        got = ::pread(int(FHandle), data, std::size_t(size), off_t(offset));
    while (got < 0 && errno == EINTR);
    return qint64(got);
}

void TReadOnlyFile::Close()
{
    if (IsOpen())
        ::close(int(FHandle));
    FHandle = kClosed;
}
