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
