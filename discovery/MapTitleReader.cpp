#include "discovery/MapTitleReader.h"

#include "discovery/MapTitle.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// The version, then the lump directory, whose first entry (offset and length) is the entity lump.
constexpr qint64 kHeaderSize = 12;
constexpr quint32 kQuakeVersion = 29;
constexpr std::string_view kBsp2Versions[] = {"BSP2", "2PSB"};
constexpr qint64 kMostEntityBytes = 4096;   // the worldspawn comes first; its message lies well within
// A loose map's size is not asked for, which would cost a call per map: the reads tell where its file ends.
constexpr qint64 kUnknownSize = std::numeric_limits<qint64>::max() / 4;

struct TLump {
    qint64 Offset;
    qint64 Length;
};

// The entity lump the header names, or nothing for an unknown version or a lump that runs past the map's end.
std::optional<TLump> EntityLump(const char* header, qint64 mapSize)
{
    const std::string_view version(header, 4);
    if (qFromLittleEndian<quint32>(header) != kQuakeVersion &&
        std::find(std::begin(kBsp2Versions), std::end(kBsp2Versions), version) == std::end(kBsp2Versions))
        return std::nullopt;
    const qint64 offset = qFromLittleEndian<quint32>(header + 4);
    const qint64 length = qFromLittleEndian<quint32>(header + 8);
    if (offset + length > mapSize)
        return std::nullopt;
    return TLump{offset, length};
}

}   // namespace

QString TMapTitleReader::Read(const TMapLocation& location)
{
    if (location.Offset < 0 || !OpenFile(location.File))
        return QString();
    // An archive entry ends where the directory says; reads that come short tell where the file ends.
    const qint64 mapSize = location.Size.value_or(kUnknownSize);
    if (mapSize < kHeaderSize)
        return QString();
    char header[kHeaderSize];
    if (FFile.ReadAt(location.Offset, header, kHeaderSize) != kHeaderSize)
        return QString();
    const std::optional<TLump> lump = EntityLump(header, mapSize);
    if (!lump)
        return QString();
    char entities[kMostEntityBytes];
    const qint64 wanted = std::min(lump->Length, kMostEntityBytes);
    if (FFile.ReadAt(location.Offset + lump->Offset, entities, wanted) != wanted)
        return QString();
    return TitleOfEntities(QByteArrayView(entities, wanted));
}

bool TMapTitleReader::OpenFile(const QString& path)
{
    // The maps of one archive come with one shared path, told without comparing its text.
    if (!path.isSharedWith(FOpenPath) && path != FOpenPath) {
        FOpenPath = path;
        FFile.Open(path);
    }
    return FFile.IsOpen();
}
