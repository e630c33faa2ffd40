/*
 * Builds fixture files and pak archives for the discovery tests and turns a catalogue into pairs
 * they can compare. PakArchive joins a PakHeader to one PakEntry a name, and both lay out their
 * numbers through LittleEndian32. A file or folder that cannot be made throws, so a test does not
 * go on with a half-built tree.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <stdexcept>

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file " + path.toStdString());
}

void MakeFolders(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make fixture folder " + path.toStdString());
}

namespace {

QByteArray LittleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray PakHeader(quint32 directoryOffset, quint32 directoryLength, QByteArrayView magic)
{
    return magic.toByteArray() + LittleEndian32(directoryOffset) + LittleEndian32(directoryLength);
}

QByteArray PakEntry(QByteArrayView name, quint32 dataOffset, quint32 dataSize)
{
    // A name of 56 bytes or more fills the field, and no zero then ends it.
    QByteArray field = name.first(std::min<qsizetype>(name.size(), 56)).toByteArray();
    field.append(56 - field.size(), '\0');
    return field + LittleEndian32(dataOffset) + LittleEndian32(dataSize);
}

QByteArray PakArchive(const QList<QByteArray>& names)
{
    QByteArray directory;
    for (const QByteArray& name : names)
        directory += PakEntry(name);
    // The directory starts right after the 12 header bytes; three names give it a length of 3 * 64
    // = 192.
    return PakHeader(12, quint32(directory.size())) + directory;
}

std::vector<std::pair<QString, QString>> MapsOf(const TMapCatalogue& catalogue)
{
    std::vector<std::pair<QString, QString>> maps;
    for (const TMapInfo info : catalogue.Maps())
        maps.emplace_back(info.Map.toString(), info.Game.toString());
    return maps;
}
