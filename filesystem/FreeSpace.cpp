/*
 * Measures the room on the volume that holds or will hold a folder, and words the refusal when a
 * known figure falls short.
 */
#include "filesystem/FreeSpace.h"

#include "vocabulary/DataSizeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

qint64 FreeBytes(const QString& folder)
{
    QString existing = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // With only /data present, /data/a/b climbs to /data/a, then stops at /data.
    while (!QFileInfo(existing).isDir()) {
        const QString parent = QFileInfo(existing).path();
        // The root is its own parent: without this test a missing root would loop forever.
        if (parent == existing)
            return -1;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

QString RoomProblem(const QString& folder, qint64 needed, qint64 freeBytes)
{
    if (freeBytes < 0 || needed <= freeBytes)
        return {};
    return QCoreApplication::translate("FileSystem",
                                       "There is not enough free space in \"%1\": %2 are needed, %3 are free.")
        .arg(QDir::toNativeSeparators(folder), DataSizeText(needed), DataSizeText(freeBytes));
}
