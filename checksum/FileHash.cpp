#include "checksum/FileHash.h"

#include "checksum/StreamHash.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace {

// Few calls per file, and each chunk hashed while still in the processor's cache; a small file gets a buffer of its
// size, since one of the full chunk, allocated and released per file, costs more than hashing a few KiB.
constexpr qint64 kChunkBytes = 256 << 10;
constexpr qint64 kLeastChunkBytes = 4096;

}   // namespace

QByteArray FileChecksum(const QString& path, TChecksumKind kind, const std::atomic<bool>* cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    TStreamHash hash(kind);
    const qint64 chunkBytes = std::clamp(file.size(), kLeastChunkBytes, kChunkBytes);
    const auto chunk = std::make_unique_for_overwrite<char[]>(std::size_t(chunkBytes));
    for (;;) {
        if (cancelled && cancelled->load())
            return QByteArray();
        const qint64 got = file.read(chunk.get(), chunkBytes);
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        hash.Add(chunk.get(), got);
    }
    return hash.HexResult();
}
