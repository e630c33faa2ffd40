/*
 * Works out what an install would do by planning the zip and comparing each target with what is on
 * disk. Files already there are sorted into identical ones and conflicts, reading contents only
 * when the sizes agree. The conflicts then feed the check for room in the ledger. It writes
 * nothing, and a refusal or a cancel returns a fresh preview without the partial lists.
 */
#include "install/FolderRecord.h"

#include "checksum/FileHash.h"
#include "checksum/StreamHash.h"
#include "install/InstallEntry.h"
#include "install/InstallPlan.h"
#include "install/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

constexpr qint64 kChunkBytes = 256 << 10;

// The entry's SHA-256 as it inflates; empty when it cannot be read or cancelled is set on the way.
QByteArray EntrySha256(const TZipArchive& zip, int index, const std::atomic<bool>* cancelled)
{
    TZipEntryReader reader = zip.OpenEntry(index);
    if (!reader.IsOpen())
        return QByteArray();
    TStreamHash hash(TChecksumKind::Sha256);
    std::vector<char> chunk(kChunkBytes);
    // Zero ends the entry and a negative count is a failed read. The cancel flag is looked at once
    // per chunk of 256 KiB.
    for (qint64 got; (got = reader.Read(chunk.data(), kChunkBytes)) != 0;) {
        if (got < 0 || (cancelled && cancelled->load()))
            return QByteArray();
        hash.Add(chunk.data(), got);
    }
    return hash.HexResult();
}

}   // namespace

TInstallPreview TFolderRecord::Preview(const QString& zipPath, const TRelease* release,
                                       const std::atomic<bool>* cancelled) const
{
    TInstallPreview preview;
    const auto refused = [&](const QString& error) {
        TInstallPreview refusal;
        refusal.Error = error;
        return refusal;
    };
    // Open has put the reason in FLoadError when the folder does not exist.
    if (FPlaces.QuakeFolder.isEmpty())
        return refused(FLoadError);
    const TZipArchive zip(zipPath);
    if (!zip.IsOpen())
        return refused(zip.Error());
    const TInstallPlan plan =
        release ? PlanRelease(*release, zip, FPlaces.QuakeFolder) : PlanUnknownZip(zip, FPlaces.QuakeFolder);
    if (!plan.Error.isEmpty())
        return refused(plan.Error);
    preview.SkippedPrograms = plan.SkippedPrograms;

    const QDir quake(FPlaces.QuakeFolder);
    for (const TPlacedEntry& placed : plan.Entries) {
        const TZipEntry& entry = zip.Entries()[placed.ZipIndex];
        preview.Targets.append(placed.Target);
        // Counts files that turn out to be in place already, too.
        preview.TotalBytes += entry.Size;
        const QFileInfo existing(quake.filePath(placed.Target));
        // A dangling link does not "exist" but still occupies the name, so it goes on and becomes
        // a conflict.
        if (!existing.exists() && !existing.isSymLink())
            continue;
        if (existing.isDir())
            return refused(QCoreApplication::translate("Install", "\"%1\" is a folder where the release has a file.")
                               .arg(QDir::toNativeSeparators(existing.filePath())));
        // A size that differs tells other content without reading a byte.
        bool same = !existing.isSymLink() && existing.size() == entry.Size;
        if (same) {
            const QByteArray mine = FileChecksum(existing.filePath(), TChecksumKind::Sha256, cancelled);
            const QByteArray theirs = EntrySha256(zip, placed.ZipIndex, cancelled);
            // Must come before the test for an empty hash: a cancelled read also returns one, and
            // would be reported as a damaged entry.
            if (cancelled && cancelled->load()) {
                TInstallPreview stopped;
                stopped.Cancelled = true;
                return stopped;
            }
            if (theirs.isEmpty())
                return refused(
                    QCoreApplication::translate("Install", "The zip's entry \"%1\" is damaged.").arg(entry.Name));
            same = mine == theirs;
        }
        (same ? preview.AlreadyThere : preview.Conflicts).append(placed.Target);
    }

    // For an unknown zip the Id stays empty here, and HasRoomFor puts in one of the right length.
    TInstalledRelease entry = EntryOf(release, zipPath, QByteArray());
    entry.GameFolder = plan.GameFolder;
    // Assumes each conflict will be replaced, the larger case, as the file's record then carries a
    // backup path.
    if (!HasRoomFor(FPlaces.LedgerPath, FPlaces.QuakeFolder, entry, plan, preview.Conflicts))
        return refused(LedgerFullError());
    return preview;
}
