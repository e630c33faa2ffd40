#pragma once
// The saved games of one game: in its own folder and in the folders where engines keep what they write for it.
// Plain functions on value types, so the window can list in the background.

#include "sessions/SaveHeader.h"
#include "sessions/UserFolders.h"

#include <QDateTime>
#include <QString>

#include <vector>

// Where a save lies, which tells the engine that wrote it and can load it again.
enum class TSaveFolder {
    GameFolder,   // the game's folder below the Quake folder, where every engine without a user folder saves
    Ironwail,   // ~/.ironwail/<game>
    VkQuake,   // ~/.vkquake/<game>, on Windows %APPDATA%\vkQuake\<game>
    QuakeSpasm,   // ~/.quakespasm/<game>
    FteQW,   // ~/.local/share/fteqw/<game>
    ReRelease,   // %USERPROFILE%\Saved Games\Nightdive Studios\Quake\<game>
};

struct TSaveFile {
    QString Name;   // what the engine's load command takes: the file's name without ".sav"
    QString Path;
    TSaveFolder Folder;
    QDateTime Modified;   // UTC; invalid when the file cannot be opened
    TSaveHeader Header;   // empty when the file cannot be opened
};

// Every *.sav file (letter case aside) directly in the game's folder below quakeDir and in each user folder of the
// game that exists (the game's folder names found whatever their letter case), a folder reached by two of these ways listed
// once. Newest first; saves of the same time by name, letter case of A to Z aside, then by path.
std::vector<TSaveFile> ListSaves(const QString& quakeDir, const QString& game, const TUserFolders& user);
