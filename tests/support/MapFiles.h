#pragma once
// Map files as the engine reads them, built byte by byte for the tests; PakWithFiles stores them in an archive.

#include "tests/support/PakArchive.h"

#include <QByteArray>
#include <QByteArrayView>

// The version fields that the three map formats begin with.
inline const QByteArray kBsp29Version = LittleEndian32(29);
inline const QByteArray kBsp2Version = "BSP2";
inline const QByteArray kBsp2psbVersion = "2PSB";

// A map: the version, the directory of its 15 lumps (124 bytes in all), then the entity lump, the first lump, with
// its closing zero. The other lumps are empty.
inline QByteArray MapBytes(QByteArrayView version, QByteArrayView entities)
{
    constexpr quint32 kHeaderSize = 4 + 15 * 8;
    QByteArray bytes =
        version.toByteArray() + LittleEndian32(kHeaderSize) + LittleEndian32(quint32(entities.size() + 1));
    bytes += QByteArray(kHeaderSize - bytes.size(), '\0');
    return bytes + entities.toByteArray() + '\0';
}

// The entity text of a map whose worldspawn carries message, and a light after it.
inline QByteArray EntitiesWithMessage(QByteArrayView message)
{
    return "{\n\"classname\" \"worldspawn\"\n\"message\" \"" + message.toByteArray() +
           "\"\n\"wad\" \"gfx/base.wad\"\n}\n{\n\"classname\" \"light\"\n}\n";
}
