/*
 * Fills the two POSIX roots; the Windows ones stay empty, so ListSaves skips them.
 */
#include "sessions/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

TUserFolders SystemUserFolders()
{
    TUserFolders folders;
    folders.Home = QDir::homePath();
    folders.DataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folders;
}
