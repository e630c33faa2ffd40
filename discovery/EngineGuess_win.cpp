#include "discovery/EngineGuess.h"

#include "filesystem/FileSystem.h"

QString GuessEngine(const QString& quakeDir)
{
    const QString path = JoinPath(quakeDir, QStringLiteral("glquake.exe"));
    return FileExists(path) ? path : QString();
}
