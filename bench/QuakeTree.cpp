#include "bench/QuakeTree.h"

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

} // namespace

std::size_t WriteQuakeTree(const QString& root, const TQuakeTreeShape& shape)
{
    std::vector<QByteArray> paks;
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
