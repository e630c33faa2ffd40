#pragma once
// A game's folder below a root folder, found whatever the letter case of its folder names: engines name the base game
// "id1" where the Quake folder may hold "ID1", and a user folder may be spelled otherwise than the game folder.

#include "filesystem/FolderListing.h"

#include <QString>

#include <optional>

struct TGameFolder {
    QString Path;   // the root joined with each folder name as the folder spells it
    TFolderListing Listing;
};

// The folder that game, a path relative to root ('/' or the platform's separator between folder names), names below
// root, each name found as TFolderListing::Find finds it; nothing when root is empty, or a name is missing or no
// folder.
std::optional<TGameFolder> FindGameFolder(const QString& root, const QString& game);
