/*
 * Proposes glquake.exe from the Quake folder alone, and gathers the known engine programs from
 * that folder and the search path. Being a file is enough here; no permission to execute is
 * checked.
 */
#include "discovery/EngineGuess.h"

#include "filesystem/FileSystem.h"
#include "filesystem/FolderListing.h"

QString GuessEngine(const QString& quakeDir)
{
    const QString path = JoinPath(quakeDir, QStringLiteral("glquake.exe"));
    return FileExists(path) ? path : QString();
}

QStringList FindEngines(const QString& quakeDir, const QString& searchPath)
{
    QStringList found;
    QStringList folders{quakeDir};
    folders += searchPath.split(u';', Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const TFolderListing listing(folder);
        for (std::string_view engine :
             {"quakespasm.exe", "ironwail.exe", "vkquake.exe", "glquake.exe", "fteqw.exe", "Quake_x64_steam.exe"}) {
            const std::optional<std::size_t> entry = listing.Find(engine);
            // A folder that happens to bear an engine's name is skipped.
            if (!entry || !listing.IsFile(*entry))
                continue;
            const QString path = JoinPath(folder, listing.Name(*entry));
            // Windows paths ignore letter case, so a folder spelled differently in the search path
            // does not list its engine twice.
            if (!found.contains(path, Qt::CaseInsensitive))
                found.append(path);
        }
    }
    return found;
}
