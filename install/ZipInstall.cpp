/*
 * Installs a zip into the Quake folder so that it either completes or can be taken back. Under the
 * record lock it checks and plans the zip, stages its entries, settles what happens to each
 * target, then moves files by rename and commits the ledger. The journal is saved twice: before
 * the staging folder is made, naming just that folder, and again with every move before the first
 * one happens. Until the moves begin, a failure drops the staging folder and the journal; from
 * then on it goes through Abandon, which gets the same change list that Commit gets.
 */
#include "install/FolderRecord.h"

#include "checksum/FileHash.h"
#include "install/EntryPath.h"
#include "install/FolderChanges.h"
#include "install/InstallEntry.h"
#include "install/InstallPlan.h"
#include "install/Journal.h"
#include "install/LedgerFile.h"
#include "install/RecordLock.h"
#include "install/Recovery.h"
#include "install/ZipArchive.h"
#include "install/ZipStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace {

// What happens to one planned file once it is staged.
enum class TFileAction { MoveIn, AlreadyThere, KeepMine, Replace };

TInstallOutcome Failed(const QString& error)
{
    TInstallOutcome outcome;
    outcome.Error = error;
    return outcome;
}

TInstallOutcome WasCancelled()
{
    TInstallOutcome outcome;
    outcome.End = TChangeEnd::Cancelled;
    return outcome;
}

// The file of the release that lists it at its path (letter case aside) with its content; null when it does not.
const TInstalledFile* FileOf(const TInstalledRelease& release, const TInstalledFile& file)
{
    // Folded once here; the hash is compared first in the loop, so that a listed path is folded
    // only when the content already matches.
    const QString folded = FoldedPath(file.Path);
    for (const TInstalledFile& listed : release.Files) {
        if (listed.Sha256 == file.Sha256 && FoldedPath(listed.Path) == folded)
            return &listed;
    }
    return nullptr;
}

// A file that is in place already with the release's content: an earlier install of this release hands on what it
// recorded of it, the backup too; one another release lists stays that release's as well; one no release lists is
// the player's.
void RecordFoundFile(const TInstalledLedger& ledger, const QString& id, TInstalledFile& file)
{
    // Stays true only when no release lists the file. If another release lists it with Found
    // false, this one gets false as well, since the file came from an install and not from the
    // player. An entry of the same id overrides whatever other releases said and ends the search.
    // Its backup is the only one copied: another release's backup stays in that release's entry
    // until RecordUninstall hands it on.
    file.Found = true;
    for (const TInstalledRelease& release : ledger.Releases()) {
        if (const TInstalledFile* listed = FileOf(release, file)) {
            file.Found = listed->Found;
            if (release.Id == id) {
                file.Backup = listed->Backup;
                return;
            }
        }
    }
}

}   // namespace

TInstallOutcome TFolderRecord::Install(const QString& zipPath, const TRelease* release,
                                       const TInstallDecisions& decisions, const TJobCallbacks& callbacks)
{
    const auto cancelled = [&] { return callbacks.Cancelled && callbacks.Cancelled->load(); };
    const auto step = [&] {
        if (callbacks.AfterStep)
            callbacks.AfterStep();
    };
    if (FPlaces.QuakeFolder.isEmpty())
        return Failed(FLoadError);
    // Taken before the ledger is refreshed and kept in scope until the return, so that the ledger
    // read here is still the current one when Commit writes its successor.
    const TRecordLock lock(FPlaces);
    if (!lock.Held())
        return Failed(RecordBusyError());
    TLedgerFile ledgers = Refresh();
    // A journal that is still there after Refresh belongs to a change that could not be finished.
    // Going on would overwrite the only record of it, so the last recovery message is returned
    // instead.
    if (QFileInfo::exists(FPlaces.JournalPath))
        return Failed(FRecovered.value(FRecovered.size() - 1));
    const QString& quakeFolder = FPlaces.QuakeFolder;

    QByteArray zipSha256;
    if (release && !release->Checksum.isEmpty()) {
        const QByteArray checksum = FileChecksum(zipPath, release->ChecksumKind, callbacks.Cancelled);
        // Asked before the comparison: a checksum cut short by cancelling would otherwise be
        // reported as a wrong zip.
        if (cancelled())
            return WasCancelled();
        if (checksum != release->Checksum.toLower())
            return Failed(QCoreApplication::translate(
                              "Install", "The zip \"%1\" is not the release's file: its checksum differs from the "
                                         "catalogue's.")
                              .arg(QDir::toNativeSeparators(zipPath)));
    } else if (!release) {
        // A zip without a catalogue release is recorded by its own SHA-256. A release that gives
        // no checksum takes neither branch; its files are still held against the hashes in its
        // files list during staging.
        zipSha256 = FileChecksum(zipPath, TChecksumKind::Sha256, callbacks.Cancelled);
        if (cancelled())
            return WasCancelled();
    }
    TInstalledRelease installed = EntryOf(release, zipPath, zipSha256);

    const TZipArchive zip(zipPath);
    if (!zip.IsOpen())
        return Failed(zip.Error());
    const TInstallPlan plan = release ? PlanRelease(*release, zip, quakeFolder) : PlanUnknownZip(zip, quakeFolder);
    if (!plan.Error.isEmpty())
        return Failed(plan.Error);
    installed.GameFolder = plan.GameFolder;
    // The ledger must stay readable: a release it has no room for is refused before anything is written.
    if (!HasRoomFor(FPlaces.LedgerPath, quakeFolder, installed, plan, decisions.Replace))
        return Failed(LedgerFullError());

    // The staging folder is named in the journal before it is made, so that a crash never leaves one unknown.
    TJournal journal{.Kind = TJournalKind::Install,
                     .Transaction = NewTransactionToken(),
                     .Staging = NewStagingName(),
                     .Release = installed};
    const QString stagingFolder = QDir(quakeFolder).filePath(journal.Staging);
    const QString unableToCreate = QCoreApplication::translate("Install", "Unable to create a folder in \"%1\".")
                                       .arg(QDir::toNativeSeparators(quakeFolder));
    // Refused while no journal names the folder yet: once one does, dropStaging would delete a
    // folder that this install did not make.
    if (QFileInfo::exists(stagingFolder))
        return Failed(unableToCreate);
    try {
        SaveJournal(FPlaces.JournalPath, journal);
    } catch (const std::runtime_error& error) {
        return Failed(QString::fromUtf8(error.what()));
    }
    step();
    // For use only while nothing has moved. The journal goes last, so that a crash between the two
    // removals still leaves the staging folder named.
    const auto dropStaging = [&] {
        QDir(stagingFolder).removeRecursively();
        QFile::remove(FPlaces.JournalPath);
    };
    // In the Quake folder, so that each file reaches its place by a rename on the same file system.
    if (!QDir().mkdir(stagingFolder)) {
        dropStaging();
        return Failed(unableToCreate);
    }
    step();
    const TStaging staging = StageEntries(zip, plan, release, stagingFolder, callbacks);
    if (staging.Cancelled || !staging.Error.isEmpty()) {
        dropStaging();
        return staging.Cancelled ? WasCancelled() : Failed(staging.Error);
    }

    // Every file's fate is known before anything moves, so that the journal names every move.
    QSet<QString> replace;
    for (const QString& target : decisions.Replace)
        replace.insert(FoldedPath(target));
    TInstallOutcome outcome;
    QVector<TFileAction> actions;
    QStringList moving;
    // The index k means the same file in plan.Entries, staging.Files and actions, so every entry
    // must append exactly one action, KeepMine included.
    for (qsizetype k = 0; k < plan.Entries.size(); ++k) {
        const QString& target = plan.Entries[k].Target;
        const TStagedFile& staged = staging.Files[k];
        const QFileInfo existing(QDir(quakeFolder).filePath(target));
        TFileAction action = TFileAction::MoveIn;
        if (existing.isDir()) {
            dropStaging();
            return Failed(QCoreApplication::translate("Install", "\"%1\" is a folder where the release has a file.")
                              .arg(QDir::toNativeSeparators(existing.filePath())));
        }
        // exists() follows links and is false for a dangling one, which would then pass for a free
        // place; hence the separate test. A link never counts as the same file, whatever it points
        // to, so it is kept or replaced. The size is compared first to spare hashing a file that
        // cannot match.
        if (existing.exists() || existing.isSymLink()) {
            const bool same = !existing.isSymLink() && existing.size() == staged.Bytes &&
                              FileChecksum(existing.filePath(), TChecksumKind::Sha256) == staged.Sha256;
            // Without the player's word the player's file stays, one that changed since the preview too.
            action = same                                   ? TFileAction::AlreadyThere
                     : replace.contains(FoldedPath(target)) ? TFileAction::Replace
                                                            : TFileAction::KeepMine;
        }
        if (action == TFileAction::KeepMine)
            outcome.KeptMine.append(target);
        if (action == TFileAction::MoveIn || action == TFileAction::Replace)
            moving.append(target);
        actions.append(action);
    }
    if (cancelled()) {
        dropStaging();
        return WasCancelled();
    }

    const TInstalledRelease* earlier = FLedger.Find(installed.Id);
    // Worked out before any move, while the folders are still missing; afterwards they could not
    // be told from the player's own.
    installed.CreatedFolders = MissingFoldersAbove(quakeFolder, moving);
    // The journal gets only the folders this run makes, the ledger entry also those of the earlier
    // install. If that one made "mod" and this one adds "mod/maps", the journal lists "mod/maps"
    // and the entry lists both, so undoing this run leaves "mod" alone.
    journal.Folders = installed.CreatedFolders;
    if (earlier) {
        // Installed again: the folders the first install made are still this release's to remove.
        for (const QString& folder : earlier->CreatedFolders) {
            if (QFileInfo(QDir(quakeFolder).filePath(folder)).isDir())
                installed.CreatedFolders.append(folder);
        }
        installed.CreatedFolders.removeDuplicates();
        std::sort(installed.CreatedFolders.begin(), installed.CreatedFolders.end());
    }
    const QString releaseBackups = ReleaseBackupFolder(FPlaces.BackupFolder, installed.Id);
    QStringList backupPaths;   // absolute, one per file replaced, in the plan's order
    for (qsizetype k = 0; k < plan.Entries.size(); ++k) {
        // A file the player keeps is left out of the release's files, so the ledger never claims
        // it.
        if (actions[k] == TFileAction::KeepMine)
            continue;
        TInstalledFile file{plan.Entries[k].Target, staging.Files[k].Sha256, false, {}};
        if (actions[k] == TFileAction::AlreadyThere)
            RecordFoundFile(FLedger, installed.Id, file);
        if (actions[k] == TFileAction::Replace) {
            const QString backup = FreeBackupPath(releaseBackups, file.Path);
            backupPaths.append(backup);
            // Relative to the backup folder, while the journal's backup folders below are relative
            // to the state folder.
            file.Backup = QDir(FPlaces.BackupFolder).relativeFilePath(backup);
            for (const QString& folder : MissingFoldersAbove(backup)) {
                const QString relative = QDir(FPlaces.StateFolder).relativeFilePath(folder);
                // No backup folder has been made yet, so two backups in the same folder both
                // report it as missing.
                if (!journal.BackupFolders.contains(relative))
                    journal.BackupFolders.append(relative);
            }
        }
        if (actions[k] != TFileAction::AlreadyThere)
            journal.Moves.append(TJournalMove{file.Path, file.Sha256, file.Backup});
        installed.Files.append(file);
    }
    journal.Release = installed;
    // Set only now that the moves, folders and backups are all listed, and saved before the first
    // move.
    journal.Staged = true;
    try {
        SaveJournal(FPlaces.JournalPath, journal);
    } catch (const std::runtime_error& error) {
        dropStaging();
        return Failed(QString::fromUtf8(error.what()));
    }
    step();

    TFolderChanges changes(quakeFolder, stagingFolder);
    const auto abandoned = [&](const QString& error) {
        const QString notUndone = Abandon(changes, FPlaces, journal);
        // Trimming matters: a cancel passes an empty error, and when Abandon has nothing to report
        // either, the joined text is a single space. Trimmed to nothing, it gives Cancelled on the
        // next line; a cancel that could not be fully undone keeps its text and ends as Failed.
        TInstallOutcome ended = Failed((error + u' ' + notUndone).trimmed());
        ended.End = ended.Error.isEmpty() ? TChangeEnd::Cancelled : TChangeEnd::Failed;
        return ended;
    };
    // Indexes backupPaths, which has entries for replaced files only. With the actions MoveIn,
    // Replace, KeepMine, Replace, the file at k = 1 takes backup 0 and the one at k = 3 takes
    // backup 1. Both loops must therefore walk the plan in the same order.
    qsizetype replaced = 0;
    for (qsizetype k = 0; k < plan.Entries.size(); ++k) {
        if (actions[k] == TFileAction::KeepMine || actions[k] == TFileAction::AlreadyThere)
            continue;
        if (cancelled())
            return abandoned(QString());
        const QString& target = plan.Entries[k].Target;
        if (actions[k] == TFileAction::Replace) {
            // The player's file leaves first, so that its place is free when the staged one moves
            // in.
            if (!changes.Move(QDir(quakeFolder).filePath(target), backupPaths[replaced++]))
                return abandoned(changes.Error());
            step();
        }
        if (!changes.MoveIn(target))
            return abandoned(changes.Error());
        step();
    }

    // Changed as a copy, so that FLedger still holds the old state if the commit fails and the
    // moves are undone.
    TInstalledLedger ledger = FLedger;
    ledger.Add(installed);
    if (const QString unsaved = Commit(ledgers, std::move(ledger), journal, changes, callbacks); !unsaved.isEmpty())
        return abandoned(unsaved);

    outcome.End = TChangeEnd::Ok;
    outcome.Installed = installed;
    outcome.SkippedPrograms = plan.SkippedPrograms;
    return outcome;
}
