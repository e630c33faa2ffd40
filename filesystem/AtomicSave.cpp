/*
 * Writes new contents to a temporary file first and touches the old file only afterwards: it is
 * moved to the backup path if one is given, then the commit puts the new file in its place.
 */
#include "filesystem/AtomicSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

bool OwnerMayNotWrite(const QString& path)
{
    // A path with no file yet passes, so new files can be created.
    const QFileInfo info(path);
    return info.exists() && !info.permissions().testFlag(QFileDevice::WriteOwner);
}

}   // namespace

void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& writeContents,
                        const QString& backupPath)
{
    const auto unableToCreate = [&] {
        return std::runtime_error(
            QCoreApplication::translate("Settings", "Unable to create file \"%1\"").arg(path).toStdString());
    };
    if (OwnerMayNotWrite(path))
        throw unableToCreate();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw unableToCreate();
    // If this throws, the uncommitted QSaveFile is discarded and path stays as it was.
    writeContents(file);
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw unableToCreate();

    // Only now that the new contents are written is the old file moved out of the way.
    bool movedAside = false;
    if (!backupPath.isEmpty() && QFileInfo::exists(path)) {
        // QFile::rename does not overwrite, so an older backup has to go first.
        QFile::remove(backupPath);
        if (!QFile::rename(path, backupPath))
            throw unableToCreate();
        movedAside = true;
    }
    if (!file.commit()) {
        if (movedAside)
            QFile::rename(backupPath, path);
        throw unableToCreate();
    }
}
