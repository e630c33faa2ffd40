#pragma once
// The user's own folders below which engines keep what they write for a game, saves among it.

#include <QString>

// Roots that are empty stand for places the platform does not have. SystemUserFolders() gives this user's; tests
// name folders of their own.
struct TUserFolders {
    QString Home;   // POSIX: the home folder, of ~/.ironwail, ~/.vkquake and ~/.quakespasm
    QString DataHome;   // POSIX: ~/.local/share unless XDG_DATA_HOME says otherwise, of fteqw
    QString AppData;   // Windows: %APPDATA%, of vkQuake
    QString SavedGames;   // Windows: %USERPROFILE%\Saved Games, of the re-release's Nightdive Studios\Quake
};

TUserFolders SystemUserFolders();
