/*
 * Takes a release out of a Quake folder. The fate of each file is decided first and written to a
 * journal; then the release's files move aside into a staging folder, the player's backups move
 * back, and a ledger without the release is committed. A file goes only when it still has the
 * recorded hash, was not there before the install and is listed by no other release. A move or
 * commit that fails ends in Abandon, which undoes the moves. RecordUninstall changes the ledger
 * alone, so that a recovery can use it once the moves are done.
 */
#include "install/FolderRecord.h"

#include "checksum/FileHash.h"
#include "install/EntryPath.h"
#include "install/FolderChanges.h"
#include "install/Journal.h"
#include "install/LedgerFile.h"
#include "install/RecordLock.h"
#include "install/Recovery.h"
#include "install/UninstallLedger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

TUninstallOutcome Failed(const QString& error)
{
    TUninstallOutcome outcome;
    outcome.Error = error;
    return outcome;
}

// The ledger's path when it stays below its folder; the ledger is a file on disk like any other.
bool IsSafe(const QString& path)
{
    const std::optional<QString> safe = SafeRelativePath(path);
    // A path that SafeRelativePath would change is refused too, not only one it rejects.
    return safe && !safe->isEmpty() && *safe == path;
}

bool SameFile(const TInstalledFile& a, const TInstalledFile& b)
{
    return a.Sha256 == b.Sha256 && FoldedPath(a.Path) == FoldedPath(b.Path);
}

// A folder the release made that other releases' files keep from going becomes theirs, so that the last of them
// to leave removes it.
void HandOverFolders(TInstalledLedger& ledger, const TInstalledRelease& leaving, const QDir& quake)
{
    const QVector<TInstalledRelease> others = ledger.Releases();   // Add below changes the ledger's list
    for (TInstalledRelease other : others) {
        if (other.Id == leaving.Id)
            continue;
        bool changed = false;
        for (const QString& folder : leaving.CreatedFolders) {
            // The slash keeps the folder "maps" from matching a file such as "mapsets/a.bsp".
            const QString foldedFolder = FoldedPath(folder) + u'/';
            const bool holdsTheirs =
                std::any_of(other.Files.cbegin(), other.Files.cend(),
                            [&](const TInstalledFile& file) { return FoldedPath(file.Path).startsWith(foldedFolder); });
            if (holdsTheirs && quake.exists(folder) && !other.CreatedFolders.contains(folder)) {
                // Every release with a file below the folder gets it, not just the first, since
                // any of them may be the last to leave.
                other.CreatedFolders.append(folder);
                changed = true;
            }
        }
        if (changed)
            ledger.Add(other);
    }
}

// The backup of a file the leaving release shares goes to a release that stays with the same file, so that the
// player's file comes back when the last of them leaves.
void HandOverBackups(TInstalledLedger& ledger, const TInstalledRelease& leaving)
{
    for (const TInstalledFile& file : leaving.Files) {
        if (file.Backup.isEmpty())
            continue;
        // Read again for each file: a copy from before an earlier Add would lack the backup handed
        // over then, and adding it back would lose that backup.
        const QVector<TInstalledRelease> others = ledger.Releases();
        for (TInstalledRelease other : others) {
            if (other.Id == leaving.Id)
                continue;
            const auto heir = std::find_if(other.Files.begin(), other.Files.end(), [&](const TInstalledFile& kept) {
                // A found file is never removed by an uninstall, so a backup given to it would not
                // come back; an entry that has a backup must keep its own.
                return SameFile(kept, file) && !kept.Found && kept.Backup.isEmpty();
            });
            if (heir != other.Files.end()) {
                heir->Backup = file.Backup;
                ledger.Add(other);
                // One heir is enough, as the backup can go back only once.
                break;
            }
        }
    }
}

}   // namespace

bool IsShared(const TInstalledLedger& ledger, const QString& id, const TInstalledFile& file)
{
    return std::any_of(ledger.Releases().cbegin(), ledger.Releases().cend(), [&](const TInstalledRelease& release) {
        return release.Id != id && std::any_of(release.Files.cbegin(), release.Files.cend(),
                                               [&](const TInstalledFile& other) { return SameFile(other, file); });
    });
}

void RecordUninstall(TInstalledLedger& ledger, const QString& id, const QString& quakeFolder)
{
    const TInstalledRelease* found = ledger.Find(id);
    if (!found)
        return;
    // A copy, because the calls below change the list that found points into.
    const TInstalledRelease leaving = *found;
    HandOverFolders(ledger, leaving, QDir(quakeFolder));
    HandOverBackups(ledger, leaving);
    ledger.Remove(id);
}

TUninstallOutcome TFolderRecord::Uninstall(const QString& id, const TJobCallbacks& callbacks)
{
    if (FPlaces.QuakeFolder.isEmpty())
        return Failed(FLoadError);
    // Held until the method returns, so that the refresh, the moves and the commit are one change
    // to others. Another thread waits here; another process holding the lock makes the uninstall
    // fail at once.
    const TRecordLock lock(FPlaces);
    if (!lock.Held())
        return Failed(RecordBusyError());
    TLedgerFile ledgers = Refresh();
    // A journal still here tells of an earlier transaction not yet repaired. Saving a new one to
    // the same path would lose what that repair needs.
    if (QFileInfo::exists(FPlaces.JournalPath))
        return Failed(FRecovered.value(FRecovered.size() - 1));
    const TInstalledRelease* found = FLedger.Find(id);
    if (!found)
        return Failed(QCoreApplication::translate("Install", "The release is not among the installed ones."));
    const TInstalledRelease release = *found;
    const auto cancelled = [&] { return callbacks.Cancelled && callbacks.Cancelled->load(); };
    const auto step = [&] {
        if (callbacks.AfterStep)
            callbacks.AfterStep();
    };

    // What goes, what comes back and what stays is decided first, so that the journal names every move.
    TJournal journal{.Kind = TJournalKind::Uninstall,
                     .Transaction = NewTransactionToken(),
                     .Staging = NewStagingName(),
                     .Release = release,
                     .Folders = release.CreatedFolders};
    TUninstallOutcome outcome;
    const QDir quake(FPlaces.QuakeFolder);
    const QDir backups(FPlaces.BackupFolder);
    for (const TInstalledFile& file : release.Files) {
        if (!IsSafe(file.Path))
            continue;
        if (file.Found) {
            outcome.KeptFound.append(file.Path);
            continue;
        }
        // A shared file's backup is not restored here; RecordUninstall hands it to a release that
        // stays.
        if (IsShared(FLedger, id, file)) {
            outcome.KeptShared.append(file.Path);
            continue;
        }
        const QString backup = file.Backup.isEmpty() ? QString() : backups.filePath(file.Backup);
        // A backup that has gone missing does not stop the uninstall: the release's file still
        // goes, and nothing is put back.
        const bool hasBackup = !backup.isEmpty() && QFileInfo(backup).isFile();
        const QFileInfo info(quake.filePath(file.Path));
        if (!info.exists() && !info.isSymLink()) {
            // Gone already: the player's own file can take its place again.
            if (hasBackup)
                journal.Restores.append(TJournalMove{file.Path, {}, file.Backup});
            continue;
        }
        // A link is ruled out before the hash, which would be that of the file it points to.
        if (info.isSymLink() || !info.isFile() || FileChecksum(info.filePath(), TChecksumKind::Sha256) != file.Sha256) {
            outcome.KeptChanged.append(file.Path);
            if (hasBackup)
                outcome.BackupsKept.append(TKeptBackup{file.Path, QDir::toNativeSeparators(backup)});
            continue;
        }
        journal.Moves.append(TJournalMove{file.Path, file.Sha256, {}});
        if (hasBackup)
            journal.Restores.append(TJournalMove{file.Path, {}, file.Backup});
    }
    // Nothing of this uninstall is on disk yet, so a cancel here has nothing to undo.
    if (cancelled()) {
        outcome = TUninstallOutcome();
        outcome.End = TChangeEnd::Cancelled;
        return outcome;
    }

    // The files move aside into a staging folder in the Quake folder and are deleted only once the ledger says
    // they are gone: until then a crash or a failure can bring every one of them back.
    try {
        // The journal comes before the staging folder, so that after a crash between the two steps
        // or later the folder's name is known.
        SaveJournal(FPlaces.JournalPath, journal);
    } catch (const std::runtime_error& error) {
        return Failed(QString::fromUtf8(error.what()));
    }
    step();
    const QString staging = quake.filePath(journal.Staging);
    // mkdir fails when the name is taken, so the staging folder is always a new one.
    if (!QDir().mkdir(staging)) {
        QFile::remove(FPlaces.JournalPath);
        return Failed(QCoreApplication::translate("Install", "Unable to create a folder in \"%1\".")
                          .arg(QDir::toNativeSeparators(FPlaces.QuakeFolder)));
    }
    step();

    TFolderChanges changes(FPlaces.QuakeFolder, staging);
    // A file that goes and has a backup counts twice: three files to remove, one of them with a
    // backup, make a total of 4.
    const qint64 total = journal.Moves.size() + journal.Restores.size();
    qint64 done = 0;
    // A cancelled move is told from a failed one by the text alone: when neither the error nor the
    // undo has anything to say, the trimmed sentence is empty and means Cancelled. A cancel whose
    // undo falls short therefore ends as Failed. The outcome is a fresh one, so that files brought
    // back are not reported as removed.
    const auto abandoned = [&](const QString& error) {
        const QString notUndone = Abandon(changes, FPlaces, journal);
        TUninstallOutcome ended = Failed((error + u' ' + notUndone).trimmed());
        ended.End = ended.Error.isEmpty() ? TChangeEnd::Cancelled : TChangeEnd::Failed;
        return ended;
    };
    const auto move = [&](const QString& from, const QString& to) {
        if (cancelled())
            return false;
        if (!changes.Move(from, to))
            return false;
        step();
        if (callbacks.Progress)
            callbacks.Progress(++done, total);
        return true;
    };
    // All files move aside before any backup returns, since a backup's target may be taken by the
    // release's file until then.
    for (const TJournalMove& aside : std::as_const(journal.Moves)) {
        if (!move(quake.filePath(aside.Target), QDir(staging).filePath(aside.Target)))
            return abandoned(changes.Error());
        outcome.Removed.append(aside.Target);
    }
    for (const TJournalMove& restore : std::as_const(journal.Restores)) {
        if (!move(backups.filePath(restore.Backup), quake.filePath(restore.Target)))
            return abandoned(changes.Error());
        outcome.Restored.append(restore.Target);
    }

    // The change is made on a copy, so that FLedger still lists the release if the commit fails.
    TInstalledLedger ledger = FLedger;
    RecordUninstall(ledger, id, FPlaces.QuakeFolder);
    // A ledger that was not saved undoes the moves even though every one succeeded, so that disk
    // and ledger agree.
    if (const QString unsaved = Commit(ledgers, std::move(ledger), journal, changes, callbacks); !unsaved.isEmpty())
        return abandoned(unsaved);
    outcome.End = TChangeEnd::Ok;
    return outcome;
}
