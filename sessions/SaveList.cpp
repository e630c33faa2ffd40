/*
 * Goes through the root folders in a fixed order, finds the game's folder below each and collects
 * its saves with their times and headers. The saves of all folders are then sorted together, and
 * the time kept for sorting is dropped. Folder identities seen so far are remembered, so the first
 * root that reaches a folder decides which TSaveFolder its saves carry.
 */
#include "sessions/SaveList.h"

#include "filesystem/FileSystem.h"
#include "filesystem/ReadOnlyFile.h"
#include "sessions/GameFolder.h"
#include "vocabulary/AsciiCase.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view kSaveExtension = ".sav";

struct TSaveRoot {
    QString Root;
    TSaveFolder Folder;
};

// The folder below root, or nothing when the platform has no such root.
QString Under(const QString& root, std::initializer_list<const char*> names)
{
    // An empty root has to stay empty, as that is what makes FindGameFolder give nothing for it.
    if (root.isEmpty())
        return QString();
    QString folder = root;
    for (const char* name : names)
        folder = JoinPath(folder, QString::fromUtf8(name));
    return folder;
}

std::vector<TSaveRoot> SaveRoots(const QString& quakeDir, const TUserFolders& user)
{
    // The game's folder comes first: a user folder that turns out to be the same folder is then
    // passed over, and its saves count as loadable by any engine.
    return {
        {quakeDir, TSaveFolder::GameFolder},
        {Under(user.Home, {".ironwail"}), TSaveFolder::Ironwail},
        {Under(user.Home, {".vkquake"}), TSaveFolder::VkQuake},
        {Under(user.AppData, {"vkQuake"}), TSaveFolder::VkQuake},
        {Under(user.Home, {".quakespasm"}), TSaveFolder::QuakeSpasm},
        {Under(user.DataHome, {"fteqw"}), TSaveFolder::FteQW},
        {Under(user.SavedGames, {"Nightdive Studios", "Quake"}), TSaveFolder::ReRelease},
    };
}

// A save found, with its time as the order takes it: milliseconds since the epoch, the smallest number when unknown.
struct TFoundSave {
    qint64 Time;
    TSaveFile Save;
};

void AddSaves(const TGameFolder& folder, TSaveFolder kind, std::vector<TFoundSave>& saves)
{
    const TFolderListing& listing = folder.Listing;
    for (std::size_t entry = 0; entry < listing.Count(); ++entry) {
        // A folder named like a save is no save.
        if (!listing.NameEndsWith(entry, kSaveExtension) || !listing.IsFile(entry))
            continue;
        const QString fileName = listing.Name(entry);
        // The extension is cut by its length, so "E1M1.SAV" gives "E1M1" whatever its letter case.
        TSaveFile save{
            fileName.chopped(qsizetype(kSaveExtension.size())), JoinPath(folder.Path, fileName), kind, {}, {}};
        TReadOnlyFile file;
        // A save that cannot be opened is still listed, with an invalid time and an empty header.
        if (listing.OpenForReading(entry, file)) {
            save.Modified = file.LastModified();
            save.Header = ReadSaveHeader(file);
        }
        // The smallest number puts saves of unknown time after all others in the newest-first
        // order.
        const qint64 time =
            save.Modified.isValid() ? save.Modified.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        saves.push_back(TFoundSave{time, std::move(save)});
    }
}

// Newest first, then by name and path.
bool ListedBefore(const TFoundSave& a, const TFoundSave& b)
{
    if (a.Time != b.Time)
        return a.Time > b.Time;
    // Names that differ only in letter case compare equal here, so the path decides between them.
    const int byName = CompareIgnoringAsciiCase(a.Save.Name, b.Save.Name);
    return byName != 0 ? byName < 0 : a.Save.Path < b.Save.Path;
}

}   // namespace

std::vector<TSaveFile> ListSaves(const QString& quakeDir, const QString& game, const TUserFolders& user)
{
    std::vector<TFoundSave> found;
    std::vector<TFolderId> listed;
    for (const TSaveRoot& root : SaveRoots(quakeDir, user)) {
        const std::optional<TGameFolder> folder = FindGameFolder(root.Root, game);
        // Folders are compared by identity rather than by path, as two different paths may lead to
        // the same one.
        if (!folder || std::find(listed.begin(), listed.end(), folder->Listing.Id()) != listed.end())
            continue;
        listed.push_back(folder->Listing.Id());
        AddSaves(*folder, root.Folder, found);
    }
    std::sort(found.begin(), found.end(), ListedBefore);
    std::vector<TSaveFile> saves;
    saves.reserve(found.size());
    for (TFoundSave& save : found)
        saves.push_back(std::move(save.Save));
    return saves;
}
