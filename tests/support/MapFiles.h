#pragma once
// Map files as the engine reads them and pak archives that store them, built byte by byte for the tests.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtEndian>

#include <optional>

inline QByteArray LittleEndian32Bytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The version fields that the three map formats begin with.
inline const QByteArray kBsp29Version = LittleEndian32Bytes(29);
inline const QByteArray kBsp2Version = "BSP2";
inline const QByteArray kBsp2psbVersion = "2PSB";

// A map: the version, the directory of its 15 lumps (124 bytes in all), then the entity lump, the first lump, with
// its closing zero. The other lumps are empty.
inline QByteArray MapBytes(QByteArrayView version, QByteArrayView entities)
{
    constexpr quint32 kHeaderSize = 4 + 15 * 8;
    QByteArray bytes = version.toByteArray() + LittleEndian32Bytes(kHeaderSize)
        + LittleEndian32Bytes(quint32(entities.size() + 1));
    bytes += QByteArray(kHeaderSize - bytes.size(), '\0');
    return bytes + entities.toByteArray() + '\0';
}

// The entity text of a map whose worldspawn carries message, and a light after it.
inline QByteArray EntitiesWithMessage(QByteArrayView message)
{
    return "{\n\"classname\" \"worldspawn\"\n\"message\" \"" + message.toByteArray()
        + "\"\n\"wad\" \"gfx/base.wad\"\n}\n{\n\"classname\" \"light\"\n}\n";
}

// One stored file of an archive; its directory entry may claim another size than the bytes have.
struct TStoredFile {
    QByteArray Name;
    QByteArray Bytes;
    std::optional<quint32> ClaimedSize;
};

// An archive: the header, the stored files one after the other, then the directory.
inline QByteArray PakWithFiles(const QList<TStoredFile>& files)
{
    QByteArray data;
    QByteArray directory;
    constexpr quint32 kHeaderSize = 12;
    for (const TStoredFile& file : files) {
        QByteArray entry = file.Name.leftJustified(56, '\0', true);
        entry += LittleEndian32Bytes(kHeaderSize + quint32(data.size()));
        entry += LittleEndian32Bytes(file.ClaimedSize.value_or(quint32(file.Bytes.size())));
        directory += entry;
        data += file.Bytes;
    }
    return "PACK" + LittleEndian32Bytes(kHeaderSize + quint32(data.size()))
        + LittleEndian32Bytes(quint32(directory.size())) + data + directory;
}
