#pragma once
// The engine proposed when the engine field is empty, and the engines offered beside it.

#include <QString>
#include <QStringList>

// POSIX: the first executable regular file among quakespasm, ironwail, vkquake and glquake (letter case ignored)
// directly in quakeDir. Windows: quakeDir\glquake.exe when it is a file. The full path, or empty when none.
QString GuessEngine(const QString& quakeDir);

// Every engine found directly in quakeDir, then in each folder of searchPath (the form of PATH: folders separated
// by ':', on Windows by ';'), by full path and each once, in the order of the folders and within a folder of
// quakespasm, ironwail, vkquake, glquake, fteqw and the re-release's Quake_x64_steam (letter case ignored; on
// Windows each with .exe). POSIX takes executable regular files only.
QStringList FindEngines(const QString& quakeDir, const QString& searchPath);
