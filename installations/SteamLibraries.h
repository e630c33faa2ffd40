#pragma once
// Where a Steam installation keeps Quake: every library the client lists whose app manifest names the game's
// folder.

#include <QString>
#include <QStringList>

// For each library of the Steam installation at steamRoot that has the game: its re-release folder, then the game
// folder itself. steamRoot counts only when it holds config/libraryfolders.vdf, or else steamapps/libraryfolders.vdf;
// it is a library of its own whatever that file says. Folders that the client's files name, not yet checked for
// the game's data; a file that cannot be read or is not well-formed names none.
QStringList SteamQuakeFolders(const QString& steamRoot);
