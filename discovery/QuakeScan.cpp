#include "discovery/QuakeScan.h"

#include "discovery/NumberedPaks.h"
#include "discovery/PakReader.h"
#include "filesystem/FileSystem.h"
#include "filesystem/FolderIdSet.h"
#include "filesystem/FolderListing.h"
#include "filesystem/ReadOnlyFile.h"
#include "vocabulary/AsciiCase.h"
#include "vocabulary/BuiltInEntries.h"
#include "vocabulary/StagingFolder.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kMapsFolder = "maps";
constexpr std::string_view kMapExtension = ".bsp";

bool IsStagingFolder(std::string_view name)
{
    return name.starts_with(std::string_view(kStagingFolderPrefix.data(), std::size_t(kStagingFolderPrefix.size())));
}

class TQuakeWalk {
public:
    TQuakeWalk(const QString& quakeDir, TMapCatalogue& catalogue) : FQuakeDir(quakeDir), FCatalogue(catalogue) {}

    // The root: the Quake folder itself is never examined as a game, but counts as entered.
    std::vector<TArchiveFailure> Run()
    {
        TFolderListing root(FQuakeDir);
        if (Enter(root))
            ScanFolder(root, FQuakeDir, QString(), std::nullopt, TFolderListing());
        return std::move(FFailures);
    }

private:
    // Examines every sub-folder of folder. The maps folder was listed already for its loose maps; its listing is
    // handed on instead of reading the folder again. The staging folders of an install at the top are no games.
    void ScanFolder(const TFolderListing& folder, const QString& dir, const QString& prefix,
                    std::optional<std::size_t> mapsEntry, TFolderListing mapsListing)
    {
        for (std::size_t entry = 0; entry < folder.Count(); ++entry) {
            if (!folder.IsFolder(entry) || (prefix.isEmpty() && IsStagingFolder(folder.RawName(entry))))
                continue;
            const QString name = folder.Name(entry);
            TFolderListing listing =
                entry == mapsEntry ? std::exchange(mapsListing, TFolderListing()) : TFolderListing(folder, entry);
            ScanGameFolder(listing, JoinPath(dir, name), prefix + name);
        }
    }

    void ScanGameFolder(const TFolderListing& folder, const QString& path, const QString& game)
    {
        if (SameTextIgnoringAsciiCase(game, GameFolder::kHipnotic))
            FCatalogue.SetHasHipnotic(true);
        if (SameTextIgnoringAsciiCase(game, GameFolder::kRogue))
            FCatalogue.SetHasRogue(true);
        if (!Enter(folder))
            return;

        ScanPakFiles(folder, path, game);
        const std::optional<std::size_t> mapsEntry = folder.Find(kMapsFolder);
        TFolderListing maps;
        if (mapsEntry && folder.IsFolder(*mapsEntry)) {
            maps = TFolderListing(folder, *mapsEntry);
            ScanLooseMaps(maps, JoinPath(path, folder.Name(*mapsEntry)), game);
        }
        // The game's name is path's own place relative to the Quake folder, so its sub-folders get names one level
        // deeper.
        const QString prefix = game + PathSeparator();
        ScanFolder(folder, path, prefix, mapsEntry, std::move(maps));
    }

    void ScanPakFiles(const TFolderListing& folder, const QString& path, const QString& game)
    {
        for (const std::size_t entry : NumberedPaks(folder)) {
            // A pipe or a device keeps its place in the numbering but holds no archive to read.
            if (!folder.IsRegularFile(entry))
                continue;
            const QString archivePath = JoinPath(path, folder.Name(entry));
            // One unreadable archive must not hide every other game: it is reported, and the next one read.
            try {
                TReadOnlyFile archive;
                if (!folder.OpenForReading(entry, archive))
                    throw UnableToOpenError(archivePath);
                ListPakMaps(archive, [&](const TPakMap& map) {
                    FCatalogue.AddArchivedMap(game, map.Name, archivePath, map.Offset, map.Size);
                });
            } catch (const std::runtime_error& error) {
                FFailures.push_back(TArchiveFailure{archivePath, QString::fromUtf8(error.what())});
            }
        }
    }

    // Every entry named *.bsp counts, folders too; the map name is the entry's name cut before its last dot.
    void ScanLooseMaps(const TFolderListing& maps, const QString& mapsPath, const QString& game)
    {
        for (std::size_t entry = 0; entry < maps.Count(); ++entry) {
            if (maps.NameEndsWith(entry, kMapExtension)) {
                const std::string_view name = maps.RawName(entry);
                FCatalogue.AddLooseMap(game, QUtf8StringView(name.substr(0, name.size() - kMapExtension.size())),
                                       mapsPath, name);
            }
        }
    }

    // False for a folder that could not be listed or was entered before in this walk.
    bool Enter(const TFolderListing& folder) { return folder.IsListed() && FEntered.Insert(folder.Id()); }

    const QString& FQuakeDir;
    TMapCatalogue& FCatalogue;
    TFolderIdSet FEntered;
    std::vector<TArchiveFailure> FFailures;
};

}   // namespace

bool QuakeInjectorPresent(const QString& quakeDir)
{
    const TFolderListing folder(quakeDir);
    const std::optional<std::size_t> entry = folder.Find("quakeinjector.jar");
    return entry && folder.IsFile(*entry);
}

std::vector<TArchiveFailure> WalkQuakeFolder(const QString& quakeDir, TMapCatalogue& catalogue)
{
    return TQuakeWalk(quakeDir, catalogue).Run();
}
