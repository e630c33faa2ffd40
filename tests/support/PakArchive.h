#pragma once
// Pak archives for fixtures, built byte by byte: the 12-byte header and 64-byte directory entries, their numbers
// in little-endian order.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The header: magic, directory offset, directory length.
QByteArray PakHeader(quint32 directoryOffset, quint32 directoryLength, QByteArrayView magic = "PACK");
// One directory entry: the name in a 56-byte field (zero-padded, or cut at 56), data offset, data size.
QByteArray PakEntry(QByteArrayView name, quint32 dataOffset = 0, quint32 dataSize = 0);
// A well-formed archive: the header, then the directory of these names; every stored file is empty.
QByteArray PakArchive(const QList<QByteArray>& names);
// That archive of these names, in UTF-8, at path, with the folders above it.
void WritePak(const QString& path, const QStringList& storedNames);
