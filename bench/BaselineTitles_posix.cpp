/*
 * Reads each map's header and the start of its entity lump by position, keeping a file open for as
 * long as consecutive maps name the same one. The order of the maps therefore counts: files A, A,
 * B take two opens, A, B, A three.
 */
#include "bench/BaselineTitles.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

std::size_t BaselineTitles(const std::vector<TMapLocation>& maps)
{
    constexpr qint64 kHeaderSize = 124;
    constexpr qint64 kEntityBytes = 4096;
    std::size_t entityBytes = 0;
    QString openPath;
    int descriptor = -1;
    for (const TMapLocation& map : maps) {
        if (map.File != openPath) {
            if (descriptor >= 0)
                ::close(descriptor);
            // Set even when the open fails, so further maps of that file are skipped without
            // another try.
            openPath = map.File;
            descriptor = ::open(QFile::encodeName(map.File).constData(), O_RDONLY | O_CLOEXEC);
        }
        char header[kHeaderSize];
        if (descriptor < 0 || ::pread(descriptor, header, kHeaderSize, map.Offset) != kHeaderSize)
            continue;
        // The lump's offset counts from the map's own start: a map at 1,000 with its lump at 124
        // is read at 1,124. A lump of 10,000 bytes is cut to 4,096.
        const qint64 offset = qFromLittleEndian<quint32>(header + 4);
        const qint64 length = std::min<qint64>(qFromLittleEndian<quint32>(header + 8), kEntityBytes);
        char entities[kEntityBytes];
        const ssize_t got = ::pread(descriptor, entities, std::size_t(length), map.Offset + offset);
        entityBytes += got > 0 ? std::size_t(got) : 0;
    }
    if (descriptor >= 0)
        ::close(descriptor);
    return entityBytes;
}
