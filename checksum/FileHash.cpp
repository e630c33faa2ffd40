#include "checksum/FileHash.h"

#include "checksum/StreamHash.h"

#include <QFile>

#include <vector>

namespace {

// Few calls per file, and each chunk hashed while still in the processor's cache.
constexpr qint64 kChunkBytes = 256 << 10;

}   // namespace

QByteArray FileChecksum(const QString& path, TChecksumKind kind, const std::atomic<bool>* cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    TStreamHash hash(kind);
    std::vector<char> chunk(kChunkBytes);
    for (;;) {
        if (cancelled && cancelled->load())
            return QByteArray();
        const qint64 got = file.read(chunk.data(), kChunkBytes);
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        hash.Add(chunk.data(), got);
    }
    return hash.HexResult();
}
