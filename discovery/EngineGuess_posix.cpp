/*
 * Looks for known engine programs by name in folder listings. EnginesIn does the search for both
 * functions, and the callback's result decides whether it goes on: GuessEngine stops at the first
 * hit, FindEngines collects them all.
 */
#include "discovery/EngineGuess.h"

#include "filesystem/ExecutableFile_posix.h"
#include "filesystem/FileSystem.h"
#include "filesystem/FolderListing.h"

#include <initializer_list>

namespace {

// The engine in folder among names, taken in their order; onFound gets each path until it returns false.
template <typename TOnFound>
void EnginesIn(const QString& folder, std::initializer_list<std::string_view> names, TOnFound onFound)
{
    const TFolderListing listing(folder);
    for (std::string_view engine : names) {
        const std::optional<std::size_t> entry = listing.Find(engine);
        if (!entry)
            continue;
        // The path takes the name as the folder spells it, which may differ in letter case from
        // the name looked for.
        const QString path = JoinPath(folder, listing.Name(*entry));
        // A file that may not be executed is passed over without ending the search, so the next
        // name gets its chance.
        if (IsFileThisUserMayExecute(path) && !onFound(path))
            return;
    }
}

}   // namespace

QString GuessEngine(const QString& quakeDir)
{
    QString guess;
    EnginesIn(quakeDir, {"quakespasm", "ironwail", "vkquake", "glquake"}, [&](const QString& path) {
        guess = path;
        return false;
    });
    return guess;
}

QStringList FindEngines(const QString& quakeDir, const QString& searchPath)
{
    QStringList found;
    QStringList folders{quakeDir};
    folders += searchPath.split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        EnginesIn(folder, {"quakespasm", "ironwail", "vkquake", "glquake", "fteqw", "Quake_x64_steam"},
                  [&](const QString& path) {
                      // The search path may repeat a folder or name the Quake folder again. Paths
                      // are compared with letter case, as names differing only in case can be
                      // separate files.
                      if (!found.contains(path))
                          found.append(path);
                      return true;
                  });
    }
    return found;
}
