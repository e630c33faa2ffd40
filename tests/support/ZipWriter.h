#pragma once
// Zips for fixtures, written with libzip's own writing functions, hostile names and links included.

#include <QByteArray>
#include <QList>
#include <QString>

struct TZipItem {
    // Executable: a file with the execute bits of a Unix mode set.
    enum class TKind { File, Folder, Link, Executable };
    QString Name;   // stored as given, in UTF-8
    QByteArray Bytes;   // a link's target
    TKind Kind = TKind::File;
};

inline TZipItem ZipFile(const QString& name, const QByteArray& bytes)
{
    return TZipItem{name, bytes, TZipItem::TKind::File};
}

// Writes a zip of the items, in their order, at path (its folder must exist). Throws std::runtime_error naming
// the path when libzip refuses.
void WriteZip(const QString& path, const QList<TZipItem>& items);
