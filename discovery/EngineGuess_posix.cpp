#include "discovery/EngineGuess.h"

#include "filesystem/ExecutableFile_posix.h"
#include "filesystem/FileSystem.h"
#include "filesystem/FolderListing.h"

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
