#include "bench/QuakeTree.h"

#include "tests/support/MapFiles.h"
#include "tests/support/PakArchive.h"
#include "tests/support/TestFiles.h"

#include <QList>

#include <algorithm>
#include <vector>

namespace {

// Mods of deeper levels share group folders, a few dozen mods each.
constexpr int kModsPerGroup = 25;

// An archive of this shape's entries; the stored files are empty.
QByteArray PakBytes(int archive, const TQuakeTreeShape& shape)
{
    QList<QByteArray> names;
    for (int entry = 0; entry < shape.EntriesPerPak; ++entry) {
        names.push_back(entry < shape.MapsPerPak
                            ? "maps/p" + QByteArray::number(archive) + "m" + QByteArray::number(entry) + ".bsp"
                            : "progs/file" + QByteArray::number(entry) + ".mdl");
    }
    return PakArchive(names);
}

QString ModFolder(const QString& root, int mod, int nestingDepth)
{
    QString folder = root;
    const int depth = 1 + mod % std::max(1, nestingDepth);
    for (int level = 1; level < depth; ++level)
        folder += "/group" + QString::number(mod / kModsPerGroup) + "-" + QString::number(level);
    return folder + "/mod" + QString::number(mod);
}

}   // namespace

std::size_t WriteQuakeTree(const QString& root, const TQuakeTreeShape& shape)
{
    std::vector<QByteArray> paks;
    paks.reserve(std::size_t(shape.PaksPerMod));
    for (int archive = 0; archive < shape.PaksPerMod; ++archive)
        paks.push_back(PakBytes(archive, shape));
    for (int mod = 0; mod < shape.Mods; ++mod) {
        const QString folder = ModFolder(root, mod, shape.NestingDepth);
        MakeFolders(folder + "/maps");
        for (int archive = 0; archive < shape.PaksPerMod; ++archive)
            WriteFileBytes(folder + "/pak" + QString::number(archive) + ".pak", paks[std::size_t(archive)]);
        for (int map = 0; map < shape.LooseMapsPerMod; ++map)
            WriteFileBytes(folder + "/maps/loose" + QString::number(map) + ".bsp", QByteArray());
    }
    const int mapsPerPak = std::min(shape.MapsPerPak, shape.EntriesPerPak);
    return std::size_t(shape.Mods) * std::size_t(shape.PaksPerMod * mapsPerPak + shape.LooseMapsPerMod);
}

namespace {

constexpr int kGeometrySize = 16384;   // what a map holds after its entities, for the files' sizes only

// A map of version 29 with a titled worldspawn and a few entities, then bytes standing for its geometry.
QByteArray TitledMapBytes(int map)
{
    QByteArray entities = "{\n\"classname\" \"worldspawn\"\n\"message\" \"The \x90\x93\x92\x91 Hall of Map " +
                          QByteArray::number(map) + "\"\n\"wad\" \"gfx/base.wad\"\n\"worldtype\" \"2\"\n}\n";
    for (int light = 0; light < 8; ++light)
        entities += "{\n\"classname\" \"light\"\n\"origin\" \"" + QByteArray::number(light * 64) + " 128 64\"\n}\n";
    return MapBytes(kBsp29Version, entities) + QByteArray(kGeometrySize, '\x55');
}

// An archive of the maps, stored one after the other behind the header, the directory last.
QByteArray TitledPakBytes(int maps)
{
    QList<TStoredFile> files;
    for (int map = 0; map < maps; ++map)
        files.push_back({"maps/a" + QByteArray::number(map) + ".bsp", TitledMapBytes(map), std::nullopt});
    return PakWithFiles(files);
}

}   // namespace

std::size_t WriteTitledMaps(const QString& root, int archivedMaps, int looseMaps)
{
    WriteFileBytes(root + "/id1/pak0.pak", TitledPakBytes(archivedMaps));
    for (int map = 0; map < looseMaps; ++map)
        WriteFileBytes(root + "/id1/maps/loose" + QString::number(map) + ".bsp", TitledMapBytes(map));
    return std::size_t(archivedMaps) + std::size_t(looseMaps);
}
