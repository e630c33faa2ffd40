/*
 * Moves a handle from one file object to another, and repeats single reads until a request is
 * filled.
 */
#include "filesystem/ReadOnlyFile.h"

TReadOnlyFile& TReadOnlyFile::operator=(TReadOnlyFile&& other) noexcept
{
    if (this != &other) {
        Close();
        FHandle = other.FHandle;
        other.FHandle = kClosed;
    }
    return *this;
}

qint64 TReadOnlyFile::ReadAt(qint64 offset, char* data, qint64 size) const
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = ReadSome(offset + done, data + done, size - done);
        if (got < 0)
            return -1;
        // The end of the file is no failure: asking for 100 bytes with 60 left returns 60.
        if (got == 0)
            break;
        done += got;
    }
    return done;
}
