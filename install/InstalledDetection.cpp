#include "install/ReleaseInstall.h"

#include "checksum/FileHash.h"
#include "install/FolderCase.h"
#include "install/InstallPlan.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// What the files of the Quake folder hold, each file asked once whatever number of releases list it. Whether a
// file is there at all the folders' listings tell, each folder listed once.
class TFilesOnDisk {
public:
    explicit TFilesOnDisk(const QString& quakeFolder) : FQuake(quakeFolder), FFolderCase(quakeFolder) {}

    TFolderCase& FolderCase() { return FFolderCase; }

    // The file's size, -1 when there is no such file.
    qint64 Size(const QString& target)
    {
        auto size = FSizes.constFind(target);
        if (size == FSizes.constEnd()) {
            qint64 bytes = -1;
            if (FFolderCase.HoldsFile(target)) {
                const QFileInfo info(FQuake.filePath(target));
                bytes = info.isFile() ? info.size() : -1;
            }
            size = FSizes.insert(target, bytes);
        }
        return *size;
    }

    QByteArray Sha256(const QString& target)
    {
        auto hash = FHashes.constFind(target);
        if (hash == FHashes.constEnd())
            hash = FHashes.insert(target, FileChecksum(FQuake.filePath(target), TChecksumKind::Sha256));
        return *hash;
    }

private:
    QDir FQuake;
    TFolderCase FFolderCase;
    QHash<QString, qint64> FSizes;
    QHash<QString, QByteArray> FHashes;
};

// The record's files as the entries of its zip; false when one of them gives no hash to compare with.
bool EntriesOfFilesList(const TRelease& release, QVector<TZipEntry>& entries)
{
    entries.clear();
    for (const TReleaseFile& file : release.Files) {
        const bool isFolder = file.Path.endsWith(u'/');
        if (!isFolder && file.Sha256.isEmpty())
            return false;
        entries.append(TZipEntry{file.Path, qMax(file.Bytes, qint64(0)), isFolder, false});
    }
    return !entries.isEmpty();
}

// A release its record places puts each file where the record says, whatever its other files: the plan of one
// file alone gives that file's target as the whole plan does. So a file of it that is not there rules the release
// out without planning the others, which is what most releases of the catalogue come to.
bool FirstFileIsMissing(const TRelease& release, const QVector<TZipEntry>& entries, TFilesOnDisk& disk)
{
    if (release.ExtractMapping.isEmpty() && release.ExtractBase.isEmpty() && release.ZipBaseDir.isEmpty())
        return false;   // placed by the zip's layout, which takes every file into account
    const auto file = std::find_if(entries.cbegin(), entries.cend(), [](const TZipEntry& e) { return !e.IsFolder; });
    if (file == entries.cend())
        return false;
    const TInstallPlan plan = PlanReleaseEntries(release, {*file}, disk.FolderCase());
    return plan.Error.isEmpty() && plan.Entries.size() == 1 && disk.Size(plan.Entries.first().Target) < 0;
}

bool IsInPlace(const TRelease& release, const TInstallPlan& plan, TFilesOnDisk& disk)
{
    // Sizes first: they rule out most releases without reading a byte.
    for (const TPlacedEntry& placed : plan.Entries) {
        const TReleaseFile& file = release.Files[placed.ZipIndex];
        const qint64 size = disk.Size(placed.Target);
        if (size < 0 || (file.Bytes >= 0 && size != file.Bytes))
            return false;
    }
    for (const TPlacedEntry& placed : plan.Entries) {
        if (disk.Sha256(placed.Target) != release.Files[placed.ZipIndex].Sha256.toLower())
            return false;
    }
    return true;
}

}   // namespace

QStringList ReleasesFoundInstalled(const QVector<TRelease>& releases, const QString& quakeFolder)
{
    TFilesOnDisk disk(quakeFolder);
    QStringList found;
    QVector<TZipEntry> entries;
    for (const TRelease& release : releases) {
        if (!EntriesOfFilesList(release, entries) || FirstFileIsMissing(release, entries, disk))
            continue;
        const TInstallPlan plan = PlanReleaseEntries(release, entries, disk.FolderCase());
        if (plan.Error.isEmpty() && IsInPlace(release, plan, disk))
            found.append(release.Id);
    }
    return found;
}
