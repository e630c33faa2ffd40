#include "discovery/EngineGuess.h"

#include "discovery/FileSystem.h"
#include "discovery/FolderListing.h"
#include "vocabulary/ExecutableFile_posix.h"

QString GuessEngine(const QString& quakeDir)
{
    const TFolderListing folder(quakeDir);
    for (std::string_view engine : {"quakespasm", "ironwail", "vkquake", "glquake"}) {
        const std::optional<std::size_t> entry = folder.Find(engine);
        if (!entry)
            continue;
        const QString path = JoinPath(quakeDir, folder.Name(*entry));
        if (IsFileThisUserMayExecute(path))
            return path;
    }
    return QString();
}
