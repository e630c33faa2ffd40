#pragma once
// Pak archives for fixtures, built byte by byte: the 12-byte header and 64-byte directory entries, their numbers
// in little-endian order.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A number as the archive and map formats store it: four bytes, little-endian.
QByteArray LittleEndian32(quint32 value);

// The header: magic, directory offset, directory length.
QByteArray PakHeader(quint32 directoryOffset, quint32 directoryLength, QByteArrayView magic = "PACK");
// One directory entry: the name in a 56-byte field (zero-padded, or cut at 56), data offset, data size.
QByteArray PakEntry(QByteArrayView name, quint32 dataOffset = 0, quint32 dataSize = 0);
// A well-formed archive: the header, then the directory of these names; every stored file is empty.
QByteArray PakArchive(const QList<QByteArray>& names);
// One stored file of an archive; its directory entry may claim another size than the bytes have.
struct TStoredFile {
    QByteArray Name;
    QByteArray Bytes;
    std::optional<quint32> ClaimedSize;
};
// An archive: the header, the stored files one after the other, then the directory.
QByteArray PakWithFiles(const QList<TStoredFile>& files);
// That archive of these names, in UTF-8, at path, with the folders above it.
void WritePak(const QString& path, const QStringList& storedNames);
