/*
 * Lays out Quake folders on disk for tests; paks and loose maps alike go through WriteFile, which
 * first makes the parent folders, as QFile does not, and failures throw std::runtime_error.
 */
#include "QuakeFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <stdexcept>

void WriteFile(const QString& path, const QByteArray& content)
{
    MakeFolder(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

namespace {

QByteArray Le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

void MakeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make test folder " + path.toStdString());
}

void WriteEmptyFile(const QString& path)
{
    WriteFile(path, {});
}

void WritePak(const QString& path, const QStringList& storedNames)
{
    QByteArray directory;
    for (const QString& name : storedNames) {
        // The name field is exactly 56 bytes: shorter names are padded with NULs, longer ones cut,
        // so each entry stays 64 bytes with its two numbers.
        QByteArray entry = name.toUtf8().leftJustified(56, '\0', true);
        // Offset 12 and length 0: the listed files have no content.
        entry += Le32(12) + Le32(0);
        directory += entry;
    }
    // The directory directly follows the 12-byte header, hence offset 12; four names give a size
    // of 256 and a 268-byte file.
    WriteFile(path, "PACK" + Le32(12) + Le32(quint32(directory.size())) + directory);
}

void MakeStandardQuake(const QString& root)
{
    WritePak(root + "/id1/pak0.pak", {"maps/start.bsp", "maps/e1m1.bsp", "maps/e1m2.bsp", "progs.dat"});
    WritePak(root + "/hipnotic/pak0.pak", {"maps/hip1m1.bsp"});
    WritePak(root + "/rogue/pak0.pak", {"maps/r1m1.bsp"});
    WriteEmptyFile(root + "/mymod/maps/mymod.bsp");
    WriteEmptyFile(root + "/mymod/maps/other.bsp");
}
