#include "sessions/SaveList.h"

#include "filesystem/FileSystem.h"
#include "filesystem/ReadOnlyFile.h"
#include "sessions/GameFolder.h"
#include "vocabulary/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// Where a save stands in the list: newest first, then by name (letter case of A to Z aside), then by path. The
// name's first four characters, raised and packed into one number, tell most saves of one time apart without
// reading the names.
struct TSaveOrder {
    qint64 Time;   // milliseconds since the epoch, the smallest number when unknown
    std::uint64_t NameStart;
    std::size_t Index;
};

std::uint64_t NameStart(QStringView name)
{
    std::uint64_t start = 0;
    for (qsizetype k = 0; k < 4; ++k)
        start = (start << 16) | (k < name.size() ? UpperAscii(name[k].unicode()) : 0u);
    return start;
}

// A few saves are read one after another and then parsed together: a parse straight after a file's system calls
// finds little of what it needs still in the processor, and costs the listing as much as those calls.
constexpr std::size_t kSavesReadTogether = 16;

void AddSaves(const TGameFolder& folder, TSaveFolder kind, std::vector<TSaveFile>& saves,
              std::vector<TSaveOrder>& order)
{
    const TFolderListing& listing = folder.Listing;
    saves.reserve(saves.size() + listing.Count());
    order.reserve(order.size() + listing.Count());
    std::vector<char> starts(kSavesReadTogether * std::size_t(kSaveHeaderBytes));
    std::array<qint64, kSavesReadTogether> held{};   // the bytes read of each save waiting
    std::size_t waiting = 0;   // the last saves, whose starts are read and not yet parsed
    const auto parseWaiting = [&] {
        for (std::size_t k = 0; k < waiting; ++k) {
            const std::size_t index = saves.size() - waiting + k;
            TSaveFile& save = saves[index];
            if (held[k] > 0)
                save.Header = ParseSaveHeader(QByteArrayView(starts.data() + k * kSaveHeaderBytes, held[k]));
            const qint64 time =
                save.Modified.isValid() ? save.Modified.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
            order.push_back(TSaveOrder{time, NameStart(save.Name), index});
        }
        waiting = 0;
    };
    for (std::size_t entry = 0; entry < listing.Count(); ++entry) {
        if (!listing.NameEndsWith(entry, kSaveExtension) || !listing.IsFile(entry))
            continue;
        QString name = listing.Name(entry);
        QString path = JoinPath(folder.Path, name);
        name.chop(qsizetype(kSaveExtension.size()));
        TSaveFile save{std::move(name), std::move(path), kind, {}, {}};
        TReadOnlyFile file;
        held[waiting] = 0;
        if (listing.OpenForReading(entry, file)) {
            save.Modified = file.LastModified();
            held[waiting] = file.ReadAt(0, starts.data() + waiting * kSaveHeaderBytes, kSaveHeaderBytes);
        }
        saves.push_back(std::move(save));
        if (++waiting == kSavesReadTogether)
            parseWaiting();
    }
    parseWaiting();
}

}   // namespace

std::vector<TSaveFile> ListSaves(const QString& quakeDir, const QString& game, const TUserFolders& user)
{
    std::vector<TSaveFile> found;
    std::vector<TSaveOrder> order;
    std::vector<TFolderId> listed;
    for (const TSaveRoot& root : SaveRoots(quakeDir, user)) {
        const std::optional<TGameFolder> folder = FindGameFolder(root.Root, game);
        if (!folder || std::find(listed.begin(), listed.end(), folder->Listing.Id()) != listed.end())
            continue;
        listed.push_back(folder->Listing.Id());
        AddSaves(*folder, root.Folder, found, order);
    }
    // The order sorted apart from the saves, which are large to move about.
    std::sort(order.begin(), order.end(), [&found](const TSaveOrder& a, const TSaveOrder& b) {
        if (a.Time != b.Time)
            return a.Time > b.Time;
        if (a.NameStart != b.NameStart)
            return a.NameStart < b.NameStart;
        const TSaveFile& first = found[a.Index];
        const TSaveFile& second = found[b.Index];
        const int byName = CompareIgnoringAsciiCase(first.Name, second.Name);
        return byName != 0 ? byName < 0 : first.Path < second.Path;
    });
    std::vector<TSaveFile> saves;
    saves.reserve(found.size());
    for (const TSaveOrder& place : order)
        saves.push_back(std::move(found[place.Index]));
    return saves;
}
