#include "app/InstanceSystem.h"

#include <QStandardPaths>

#include <unistd.h>

QString CurrentUserName()
{
    return QString::number(geteuid());
}

QString UserRuntimeFolder()
{
    // Qt checks that the folder is the user's and closed to others, and makes one in the temporary folder when the
    // session names none; a folder anyone may write in would let another user take the names first.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString ComparablePath(const QString& cleanAbsolutePath)
{
    return cleanAbsolutePath;
}

QString LocalServerName(const QString& folder, const QString& baseName)
{
    // A full path: a bare name would put the socket in the temporary folder that every user shares.
    return folder + u'/' + baseName + QStringLiteral(".socket");
}

void AllowToComeToFront(qint64) {}
