#include "bench/QuakeTree.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Mods of deeper levels share group folders, a few dozen mods each.
constexpr int kModsPerGroup = 25;

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void AppendLittleEndian32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

// An archive whose directory follows the header; the stored files are empty.
QByteArray PakBytes(int archive, const TQuakeTreeShape& shape)
{
    QByteArray bytes("PACK");
    AppendLittleEndian32(bytes, 12);
    AppendLittleEndian32(bytes, quint32(shape.EntriesPerPak) * 64);
    for (int entry = 0; entry < shape.EntriesPerPak; ++entry) {
        QByteArray name = entry < shape.MapsPerPak ? "maps/p" + QByteArray::number(archive) + "m" + QByteArray::number(entry) + ".bsp"
                                                   : "progs/file" + QByteArray::number(entry) + ".mdl";
        name.resize(56, '\0');
        bytes += name;
        AppendLittleEndian32(bytes, 12);
        AppendLittleEndian32(bytes, 0);
    }
    return bytes;
}

QString ModFolder(const QString& root, int mod, int nestingDepth)
{
    QString folder = root;
    const int depth = 1 + mod % std::max(1, nestingDepth);
    for (int level = 1; level < depth; ++level)
        folder += "/group" + QString::number(mod / kModsPerGroup) + "-" + QString::number(level);
    return folder + "/mod" + QString::number(mod);
}

} // namespace

std::size_t WriteQuakeTree(const QString& root, const TQuakeTreeShape& shape)
{
    std::vector<QByteArray> paks;
    for (int archive = 0; archive < shape.PaksPerMod; ++archive)
        paks.push_back(PakBytes(archive, shape));
    for (int mod = 0; mod < shape.Mods; ++mod) {
        const QString folder = ModFolder(root, mod, shape.NestingDepth);
        if (!QDir().mkpath(folder + "/maps"))
            throw std::runtime_error("cannot make " + folder.toStdString());
        for (int archive = 0; archive < shape.PaksPerMod; ++archive)
            WriteFileBytes(folder + "/pak" + QString::number(archive) + ".pak", paks[std::size_t(archive)]);
        for (int map = 0; map < shape.LooseMapsPerMod; ++map)
            WriteFileBytes(folder + "/maps/loose" + QString::number(map) + ".bsp", QByteArray());
    }
    const int mapsPerPak = std::min(shape.MapsPerPak, shape.EntriesPerPak);
    return std::size_t(shape.Mods) * std::size_t(shape.PaksPerMod * mapsPerPak + shape.LooseMapsPerMod);
}

namespace {

constexpr int kMapHeaderSize = 4 + 15 * 8;     // the version, then 15 lumps' offsets and lengths
constexpr int kGeometrySize = 16384;           // what a map holds after its entities, for the files' sizes only

// A map of version 29: the entity lump right after the header, with a titled worldspawn and a few entities, then
// the other lumps' bytes.
QByteArray TitledMapBytes(int map)
{
    QByteArray entities = "{\n\"classname\" \"worldspawn\"\n\"message\" \"The \x90\x93\x92\x91 Hall of Map "
        + QByteArray::number(map) + "\"\n\"wad\" \"gfx/base.wad\"\n\"worldtype\" \"2\"\n}\n";
    for (int light = 0; light < 8; ++light)
        entities += "{\n\"classname\" \"light\"\n\"origin\" \"" + QByteArray::number(light * 64) + " 128 64\"\n}\n";
    entities += '\0';
    QByteArray bytes;
    AppendLittleEndian32(bytes, 29);
    AppendLittleEndian32(bytes, kMapHeaderSize);
    AppendLittleEndian32(bytes, quint32(entities.size()));
    for (int lump = 1; lump < 15; ++lump) {
        AppendLittleEndian32(bytes, quint32(kMapHeaderSize + entities.size()));
        AppendLittleEndian32(bytes, lump == 1 ? kGeometrySize : 0);
    }
    return bytes + entities + QByteArray(kGeometrySize, '\x55');
}

// An archive of the maps, stored one after the other behind the header, the directory last.
QByteArray TitledPakBytes(int maps)
{
    QByteArray data;
    QByteArray directory;
    for (int map = 0; map < maps; ++map) {
        QByteArray name = "maps/a" + QByteArray::number(map) + ".bsp";
        name.resize(56, '\0');
        directory += name;
        AppendLittleEndian32(directory, quint32(12 + data.size()));
        const QByteArray bytes = TitledMapBytes(map);
        AppendLittleEndian32(directory, quint32(bytes.size()));
        data += bytes;
    }
    QByteArray archive("PACK");
    AppendLittleEndian32(archive, quint32(12 + data.size()));
    AppendLittleEndian32(archive, quint32(directory.size()));
    return archive + data + directory;
}

} // namespace

std::size_t WriteTitledMaps(const QString& root, int archivedMaps, int looseMaps)
{
    if (!QDir().mkpath(root + "/id1/maps"))
        throw std::runtime_error("cannot make " + root.toStdString() + "/id1/maps");
    WriteFileBytes(root + "/id1/pak0.pak", TitledPakBytes(archivedMaps));
    for (int map = 0; map < looseMaps; ++map)
        WriteFileBytes(root + "/id1/maps/loose" + QString::number(map) + ".bsp", TitledMapBytes(map));
    return std::size_t(archivedMaps + looseMaps);
}
