/*
 * Turns away a release whose MaxBytes is negative before looking at the disk; otherwise the answer
 * is RoomProblem's, with MaxBytes as the room needed.
 */
#include "download/DownloadRefusal.h"

#include "filesystem/FreeSpace.h"

#include <QCoreApplication>

QString DownloadRefusal(const TRelease& release, const QString& name, const QString& folder, qint64 freeBytes)
{
    if (release.MaxBytes < 0)
        return QCoreApplication::translate("Download",
                                           "The catalogue does not say how large %1 is, so it is not downloaded.")
            .arg(name);
    return RoomProblem(folder, release.MaxBytes, freeBytes);
}
