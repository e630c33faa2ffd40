#include "discovery/MapTitleReader.h"

#include "discovery/MapTitle.h"

#include <QtEndian>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The version, then the lump directory, whose first entry (offset and length) is the entity lump.
constexpr qint64 kHeaderSize = 12;
constexpr quint32 kQuakeVersion = 29;
constexpr std::string_view kBsp2Versions[] = {"BSP2", "2PSB"};
constexpr qint64 kMostEntityBytes = 4096;   // the worldspawn comes first; its message lies well within

struct TLump {
    qint64 Offset;
    qint64 Length;
};

// The entity lump the header names, or nothing for an unknown version or a lump that runs past the map's end.
std::optional<TLump> EntityLump(const char* header, qint64 mapSize)
{
    const std::string_view version(header, 4);
    if (qFromLittleEndian<quint32>(header) != kQuakeVersion
        && std::find(std::begin(kBsp2Versions), std::end(kBsp2Versions), version) == std::end(kBsp2Versions))
        return std::nullopt;
    const qint64 offset = qFromLittleEndian<quint32>(header + 4);
    const qint64 length = qFromLittleEndian<quint32>(header + 8);
    if (offset + length > mapSize)
        return std::nullopt;
    return TLump{offset, length};
}

} // namespace

QString TMapTitleReader::Read(const TMapLocation& location)
{
    if (!OpenFile(location.File) || location.Offset < 0 || location.Offset > FFileSize)
        return QString();
    // An archive entry that claims more than the archive holds is cut where the archive ends.
    const qint64 mapSize = std::min(location.Size.value_or(FFileSize), FFileSize - location.Offset);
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
    if (path != FOpenPath) {
        FOpenPath = path;
        FFileSize = FFile.Open(path) ? FFile.Size() : -1;
    }
    return FFileSize >= 0;
}
