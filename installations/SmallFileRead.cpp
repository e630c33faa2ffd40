#include "installations/SmallFileRead.h"

#include "filesystem/ReadOnlyFile.h"

#include <algorithm>

std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 limit)
{
    TReadOnlyFile file;
    if (!file.Open(path))
        return std::nullopt;
    // Read in pieces up to one byte past the limit: a size the system reports may be wrong (devices, /proc), and
    // memory is taken only for what really is there.
    constexpr qint64 kPiece = qint64{64} * 1024;
    QByteArray bytes;
    for (;;) {
        const qint64 at = bytes.size();
        const qint64 wanted = std::min(kPiece, limit + 1 - at);
        bytes.resize(at + wanted);
        const qint64 got = file.ReadAt(at, bytes.data() + at, wanted);
        if (got < 0)
            return std::nullopt;
        bytes.resize(at + got);
        if (bytes.size() > limit)
            return std::nullopt;
        if (got < wanted)
            return bytes;
    }
}
