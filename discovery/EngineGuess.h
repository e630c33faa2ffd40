#pragma once
// The engine proposed when the engine field is empty.

#include <QString>

// POSIX: the first executable regular file among quakespasm, ironwail, vkquake and glquake (letter case ignored)
// directly in quakeDir. Windows: quakeDir\glquake.exe when it is a file. The full path, or empty when none.
QString GuessEngine(const QString& quakeDir);
