#include "installations/SteamLibraries.h"

#include "filesystem/FileSystem.h"
#include "filesystem/FolderListing.h"
#include "installations/KeyValuesText.h"
#include "installations/SmallFileRead.h"

#include <QDir>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

// The client's files hold a few hundred kilobytes at most, even with thousands of apps.
constexpr qint64 kMaxClientFile = qint64{8} * 1024 * 1024;

// The path of folder's entry named name, letters A to Z compared without case (older clients wrote SteamApps);
// empty when there is none.
QString Child(const QString& folder, std::string_view name)
{
    if (folder.isEmpty())
        return {};
    const TFolderListing listing(folder);
    const std::optional<std::size_t> entry = listing.Find(name);
    return entry ? JoinPath(folder, listing.Name(*entry)) : QString();
}

// The path through each name in turn, or empty when one is missing.
QString Descend(QString folder, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        folder = Child(folder, name);
    return folder;
}

std::optional<TKeyValues> ReadKeyValues(const QString& path)
{
    const std::optional<QByteArray> text = ReadSmallFile(path, kMaxClientFile);
    return text ? ParseKeyValues(*text) : std::nullopt;
}

// The libraries the file lists: today's { "0" { "path" "..." } } and the older { "1" "..." }. The other entries of
// the older form (TimeNextStatsReport, ContentStatsID) are not numbered and are passed over.
QStringList ListedLibraries(const QString& libraryFile)
{
    QStringList libraries;
    const std::optional<TKeyValues> file = ReadKeyValues(libraryFile);
    const TKeyValues* folders = file ? file->Child(u"libraryfolders") : nullptr;
    if (!folders)
        return libraries;
    for (const TKeyValues& entry : folders->Children) {
        bool numbered = false;
        entry.Key.toUInt(&numbered);
        if (!numbered)
            continue;
        const TKeyValues* path = entry.IsBlock ? entry.Child(u"path") : &entry;
        if (path && !path->IsBlock && !path->Value.isEmpty())
            libraries.push_back(QDir::toNativeSeparators(path->Value));
    }
    return libraries;
}

// The game's folder name in the library's manifest; empty when the library lacks the game. The name is only looked
// up among the entries of the library's common folder, so no name leads out of it.
QString InstallFolderName(const QString& library)
{
    const std::optional<TKeyValues> manifest = ReadKeyValues(Descend(library, {"steamapps", "appmanifest_2310.acf"}));
    const TKeyValues* state = manifest ? manifest->Child(u"AppState") : nullptr;
    const TKeyValues* installDir = state ? state->Child(u"installdir") : nullptr;
    return installDir && !installDir->IsBlock ? installDir->Value : QString();
}

}   // namespace

QStringList SteamQuakeFolders(const QString& steamRoot)
{
    QString libraryFile = Descend(steamRoot, {"config", "libraryfolders.vdf"});
    if (!FileExists(libraryFile))
        libraryFile = Descend(steamRoot, {"steamapps", "libraryfolders.vdf"});
    if (!FileExists(libraryFile))
        return {};

    QStringList libraries = ListedLibraries(libraryFile);
    libraries.prepend(steamRoot);
    libraries.removeDuplicates();
    QStringList folders;
    for (const QString& library : libraries) {
        const QByteArray installDir = InstallFolderName(library).toUtf8();
        if (installDir.isEmpty())
            continue;
        const QString game = Child(Descend(library, {"steamapps", "common"}),
                                   std::string_view(installDir.constData(), std::size_t(installDir.size())));
        if (game.isEmpty())
            continue;
        const QString rerelease = Child(game, "rerelease");
        if (!rerelease.isEmpty())
            folders << rerelease;
        folders << game;
    }
    return folders;
}
