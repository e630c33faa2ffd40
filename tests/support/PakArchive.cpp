/*
 * Joins byte strings into headers, entries and whole archives in memory; only WritePak goes to
 * disk. Offsets are worked out from the sizes of the parts, so they hold only while the parts are
 * joined in the same order.
 */
#include "tests/support/PakArchive.h"

#include "tests/support/TestFiles.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint32 kHeaderSize = 12;
// With the two numbers after it, 56 + 4 + 4 makes the 64-byte entry.
constexpr qsizetype kNameField = 56;

}   // namespace

QByteArray LittleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray PakHeader(quint32 directoryOffset, quint32 directoryLength, QByteArrayView magic)
{
    return magic.toByteArray() + LittleEndian32(directoryOffset) + LittleEndian32(directoryLength);
}

QByteArray PakEntry(QByteArrayView name, quint32 dataOffset, quint32 dataSize)
{
    // A name of 56 bytes or more fills the field and leaves no closing zero.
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

QByteArray PakWithFiles(const QList<TStoredFile>& files)
{
    QByteArray data;
    QByteArray directory;
    for (const TStoredFile& file : files) {
        // The data gathered so far gives the offset, so the entry comes before the append: after a
        // first file of 5 bytes at 12, the second starts at 17. A claimed size changes only the
        // entry, never the offsets.
        directory += PakEntry(file.Name, kHeaderSize + quint32(data.size()),
                              file.ClaimedSize.value_or(quint32(file.Bytes.size())));
        data += file.Bytes;
    }
    return PakHeader(kHeaderSize + quint32(data.size()), quint32(directory.size())) + data + directory;
}

void WritePak(const QString& path, const QStringList& storedNames)
{
    QList<QByteArray> names;
    for (const QString& name : storedNames)
        names.push_back(name.toUtf8());
    WriteFileBytes(path, PakArchive(names));
}
