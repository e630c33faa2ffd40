#pragma once
// Which engine can load a save again: one kept in an engine's own user folder is found only by that engine, one in
// the game's folder by any.

#include "sessions/SaveList.h"

#include <QString>

// The engine's name as players know it ("ironwail", "the re-release"); empty for the game's folder.
QString SaveFolderEngine(TSaveFolder folder);
// The engine whose file name is engineFileName (as the engine field's text ends) looks in the save's folder: any
// engine for the game's folder, else one whose file name starts with the family's name, letter case aside
// ("vkquake", "vkQuake.exe", "ironwail-sdl2"; the re-release's "Quake_x64_steam").
bool EngineLoadsSavesOf(const QString& engineFileName, TSaveFolder folder);
