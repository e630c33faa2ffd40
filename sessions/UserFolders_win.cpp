/*
 * Takes the Windows roots from environment variables; an unset one leaves its root empty, which
 * ListSaves skips.
 */
#include "sessions/UserFolders.h"

#include "filesystem/FileSystem.h"

TUserFolders SystemUserFolders()
{
    TUserFolders folders;
    folders.AppData = qEnvironmentVariable("APPDATA");
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty())
        folders.SavedGames = JoinPath(profile, QStringLiteral("Saved Games"));
    return folders;
}
