/*
 * Reads a file through a POSIX descriptor at offsets given by the caller. Open closes what is held
 * first, so one object can serve file after file.
 */
#include "discovery/ReadOnlyFile.h"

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

qint64 TReadOnlyFile::Size() const
{
    struct stat status;
    return ::fstat(int(FHandle), &status) == 0 ? qint64(status.st_size) : -1;
}

qint64 TReadOnlyFile::ReadAt(qint64 offset, char* data, qint64 size) const
{
    qint64 done = 0;
    // pread may give less than asked: 100 bytes can come as 60, then 40. Zero means the end of the
    // file, which yields a short count, not -1.
    while (done < size) {
        const ssize_t got = ::pread(int(FHandle), data + done, std::size_t(size - done), off_t(offset + done));
        // A signal came before any byte was read, so the same range is asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void TReadOnlyFile::Close()
{
    if (IsOpen())
        ::close(int(FHandle));
    FHandle = kClosed;
}
