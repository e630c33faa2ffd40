/*
 * Hashes a file chunk by chunk, so memory use does not grow with its size, and gives the digest as
 * lower-case hex.
 */
#include "install/FileHash.h"

#include <QFile>

#include <vector>

namespace {

constexpr qint64 kChunkBytes = 1 << 20;

}   // namespace

QCryptographicHash::Algorithm HashAlgorithm(TChecksumKind kind)
{
    return kind == TChecksumKind::Md5 ? QCryptographicHash::Md5 : QCryptographicHash::Sha256;
}

QByteArray FileChecksum(const QString& path, TChecksumKind kind, const std::atomic<bool>* cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    QCryptographicHash hash(HashAlgorithm(kind));
    std::vector<char> chunk(kChunkBytes);
    for (;;) {
        // Asked before each read, so a cancel waits for one chunk at most.
        if (cancelled && cancelled->load())
            return QByteArray();
        const qint64 got = file.read(chunk.data(), kChunkBytes);
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        hash.addData(QByteArrayView(chunk.data(), got));
    }
    // An empty file still gets a full digest here, so an empty result means failure or
    // cancellation.
    return hash.result().toHex();
}
