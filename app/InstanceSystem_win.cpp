#include "app/InstanceSystem.h"

#include <QDir>

#include <windows.h>

#include <lmcons.h>

QString CurrentUserName()
{
    wchar_t name[UNLEN + 1];
    DWORD length = UNLEN + 1;
    if (!GetUserNameW(name, &length))
        return QString();
    return QString::fromWCharArray(name, int(length) - 1);   // the length counts the terminating zero
}

QString UserRuntimeFolder()
{
    return QDir::tempPath();   // the user's own
}

QString ComparablePath(const QString& cleanAbsolutePath)
{
    return cleanAbsolutePath.toCaseFolded();
}

QString LocalServerName(const QString&, const QString& baseName)
{
    // A pipe's name: pipes share one name space on the machine, so the user is in the hash, and the server lets
    // only its own user connect.
    return baseName;
}

void AllowToComeToFront(qint64 processId)
{
    AllowSetForegroundWindow(DWORD(processId));
}
