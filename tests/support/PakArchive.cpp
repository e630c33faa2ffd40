#include "tests/support/PakArchive.h"

#include "tests/support/TestFiles.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint32 kHeaderSize = 12;
constexpr qsizetype kNameField = 56;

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
    QByteArray field = name.first(std::min(name.size(), kNameField)).toByteArray();
    field.append(kNameField - field.size(), '\0');
    return field + LittleEndian32(dataOffset) + LittleEndian32(dataSize);
}

QByteArray PakArchive(const QList<QByteArray>& names)
{
    QByteArray directory;
    for (const QByteArray& name : names)
        directory += PakEntry(name, kHeaderSize, 0);   // the empty files lie where the directory starts
    return PakHeader(kHeaderSize, quint32(directory.size())) + directory;
}

void WritePak(const QString& path, const QStringList& storedNames)
{
    QList<QByteArray> names;
    for (const QString& name : storedNames)
        names.push_back(name.toUtf8());
    WriteFileBytes(path, PakArchive(names));
}
