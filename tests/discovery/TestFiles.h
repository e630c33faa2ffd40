#pragma once
// Fixture helpers: files and pak archives written byte by byte, and readable test output for Qt texts.

#include "discovery/MapCatalogue.h"
#include "tests/QStringPrinter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

void WriteBytes(const QString& path, const QByteArray& bytes);
void MakeFolders(const QString& path);
// POSIX: a symbolic link at link to target, which may be relative or lead nowhere.
void MakeLink(const QString& target, const QString& link);
// Windows: a junction at link to the folder target, else a directory symbolic link. Throws std::runtime_error
// saying why when the system makes neither.
void MakeFolderLink(const QString& target, const QString& link);

// The 12-byte header: magic, directory offset, directory length (little-endian).
QByteArray PakHeader(quint32 directoryOffset, quint32 directoryLength, QByteArrayView magic = "PACK");
// One 64-byte directory entry: the name in a 56-byte field (zero-padded, or cut at 56), data offset, data size.
QByteArray PakEntry(QByteArrayView name, quint32 dataOffset = 0, quint32 dataSize = 0);
// A well-formed archive: the header, then the directory of these names.
QByteArray PakArchive(const QList<QByteArray>& names);

// The catalogue as (map, game) pairs, in catalogue order.
std::vector<std::pair<QString, QString>> MapsOf(const TMapCatalogue& catalogue);

// What this process holds open, to compare before and after: its file descriptors on POSIX, its handles of every
// kind on Windows.
int OpenHandleCount();
