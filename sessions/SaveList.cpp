#include "sessions/SaveList.h"

#include "filesystem/FileSystem.h"
#include "filesystem/ReadOnlyFile.h"
#include "sessions/GameFolder.h"
#include "vocabulary/AsciiCase.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

constexpr std::string_view kSaveExtension = ".sav";

struct TSaveRoot {
    QString Root;
    TSaveFolder Folder;
};

// The folder below root, or nothing when the platform has no such root.
QString Under(const QString& root, std::initializer_list<const char*> parts)
{
    if (root.isEmpty())
        return QString();
    QString folder = root;
    for (const char* part : parts)
        folder = JoinPath(folder, QString::fromUtf8(part));
    return folder;
}

std::vector<TSaveRoot> SaveRoots(const QString& quakeDir, const TUserFolders& user)
{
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

void AddSaves(const TGameFolder& folder, TSaveFolder kind, std::vector<TSaveFile>& saves)
{
    const TFolderListing& listing = folder.Listing;
    for (std::size_t entry = 0; entry < listing.Count(); ++entry) {
        if (!listing.NameEndsWith(entry, kSaveExtension) || !listing.IsFile(entry))
            continue;
        const QString fileName = listing.Name(entry);
        TSaveFile save{
            fileName.chopped(qsizetype(kSaveExtension.size())), JoinPath(folder.Path, fileName), kind, {}, {}};
        TReadOnlyFile file;
        if (listing.OpenForReading(entry, file)) {
            save.Modified = file.LastModified();
            save.Header = ReadSaveHeader(file);
        }
        saves.push_back(std::move(save));
    }
}

// Newest first; an unknown time counts as the oldest.
bool ListedBefore(const TSaveFile& a, const TSaveFile& b)
{
    if (a.Modified != b.Modified) {
        if (!a.Modified.isValid() || !b.Modified.isValid())
            return a.Modified.isValid();
        return a.Modified > b.Modified;
    }
    const int byName = CompareIgnoringAsciiCase(a.Name, b.Name);
    return byName != 0 ? byName < 0 : a.Path < b.Path;
}

}   // namespace

std::vector<TSaveFile> ListSaves(const QString& quakeDir, const QString& game, const TUserFolders& user)
{
    std::vector<TSaveFile> saves;
    std::vector<TFolderId> listed;
    for (const TSaveRoot& root : SaveRoots(quakeDir, user)) {
        const std::optional<TGameFolder> folder = FindGameFolder(root.Root, game);
        if (!folder || std::find(listed.begin(), listed.end(), folder->Listing.Id()) != listed.end())
            continue;
        listed.push_back(folder->Listing.Id());
        AddSaves(*folder, root.Folder, saves);
    }
    std::sort(saves.begin(), saves.end(), ListedBefore);
    return saves;
}
