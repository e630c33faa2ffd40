#include "install/Recovery.h"

#include "checksum/FileHash.h"
#include "install/FolderChanges.h"
#include "install/LedgerFile.h"
#include "install/UninstallLedger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Removes the folders when they are empty, deepest first.
void RemoveEmptyFolders(QStringList folders, const QString& base)
{
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    for (const QString& folder : folders)
        QDir(base).rmdir(folder);   // refused while anything is left in it, as it should be
}

// Removes the folders above path that are left empty, up to stop, which stays.
void RemoveEmptyFoldersAbove(const QString& path, const QString& stop)
{
    const QString top = QDir::cleanPath(stop);
    for (QString folder = QFileInfo(path).path(); folder.startsWith(top + u'/'); folder = QFileInfo(folder).path()) {
        if (!QDir().rmdir(folder))
            return;
    }
}

bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool HoldsContent(const QString& path, const QByteArray& sha256)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && FileChecksum(path, TChecksumKind::Sha256) == sha256;
}

bool MakeFoldersAbove(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).path());
}

QString NameOf(const TInstalledRelease& release)
{
    return release.Title.isEmpty() ? release.Id : release.Title;
}

// What a repair could not put back as it was, in sentences for the player.
struct TLeftOver {
    QStringList Changed;   // files of the release changed since, left where they are
    QStringList Backups;   // the player's files left in the backup folder: "<target>" kept at "<backup>"
    QStringList Folders;   // folders left because what is in them could not be put back

    void AppendTo(QStringList& sentences) const
    {
        if (!Changed.isEmpty())
            sentences.append(
                QCoreApplication::translate("Install", "These files were changed since and were left as they are: %1.")
                    .arg(Changed.join(QLatin1String(", "))));
        sentences.append(Backups);
        for (const QString& folder : Folders)
            sentences.append(
                QCoreApplication::translate(
                    "Install", "The folder \"%1\" was left in place: not all of its files could be put back.")
                    .arg(folder));
    }
};

class TRepair {
public:
    TRepair(const TRecordPlaces& places, const TJournal& journal)
        : FPlaces(places), FJournal(journal), FQuake(places.QuakeFolder),
          FStaging(QDir(places.QuakeFolder).filePath(journal.Staging))
    {
    }

    QString InQuake(const QString& target) const { return FQuake.filePath(target); }
    QString InStaging(const QString& target) const { return QDir(FStaging).filePath(target); }
    QString InBackups(const QString& backup) const { return QDir(FPlaces.BackupFolder).filePath(backup); }
    static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

    // Every file has moved in from the staging folder, after the file it replaces had moved to the backup folder.
    // A staged file no longer in the staging folder has moved in: only the moves take files out of it.
    bool InstallDone() const
    {
        return FJournal.Staged && std::all_of(FJournal.Moves.cbegin(), FJournal.Moves.cend(), [&](const auto& move) {
                   return !Exists(InStaging(move.Target)) && Exists(InQuake(move.Target)) &&
                          (move.Backup.isEmpty() || Exists(InBackups(move.Backup)));
               });
    }

    // Every file is aside in the staging folder, and every backup has gone back.
    bool UninstallDone() const
    {
        return std::all_of(FJournal.Moves.cbegin(), FJournal.Moves.cend(),
                           [&](const auto& move) { return Exists(InStaging(move.Target)); }) &&
               std::all_of(FJournal.Restores.cbegin(), FJournal.Restores.cend(),
                           [&](const auto& restore) { return !Exists(InBackups(restore.Backup)); });
    }

    void UndoInstall(TLeftOver& left) const
    {
        if (FJournal.Staged) {
            for (auto move = FJournal.Moves.crbegin(); move != FJournal.Moves.crend(); ++move) {
                const QString target = InQuake(move->Target);
                if (!Exists(InStaging(move->Target)) && Exists(target)) {
                    // Only what still holds the release's content is the release's to take away.
                    if (!HoldsContent(target, move->Sha256) || !QFile::remove(target))
                        left.Changed.append(Native(target));
                }
                if (!move->Backup.isEmpty())
                    PutBackupBack(InBackups(move->Backup), target, left);
            }
        }
        RemoveEmptyFolders(FJournal.Folders, FPlaces.QuakeFolder);
        RemoveEmptyFolders(FJournal.BackupFolders, FPlaces.StateFolder);
    }

    void UndoUninstall(TLeftOver& left) const
    {
        for (auto restore = FJournal.Restores.crbegin(); restore != FJournal.Restores.crend(); ++restore) {
            const QString backup = InBackups(restore->Backup);
            const QString target = InQuake(restore->Target);
            if (!Exists(backup) && Exists(target) && !(MakeFoldersAbove(backup) && QFile::rename(target, backup)))
                left.Backups.append(KeptInPlace(target));
        }
        bool stagingEmptied = true;
        for (auto move = FJournal.Moves.crbegin(); move != FJournal.Moves.crend(); ++move) {
            const QString aside = InStaging(move->Target);
            if (!Exists(aside))
                continue;
            const QString target = InQuake(move->Target);
            if (Exists(target) || !MakeFoldersAbove(target) || !QFile::rename(aside, target))
                stagingEmptied = false;
        }
        if (!stagingEmptied)
            left.Folders.append(Native(FStaging));
    }

private:
    // The player's file set aside at backup goes back to target when nothing is there. A file at target with the
    // same content makes the backup a copy that a move between file systems had not yet removed.
    static void PutBackupBack(const QString& backup, const QString& target, TLeftOver& left)
    {
        if (!Exists(backup))
            return;
        if (!Exists(target)) {
            if (!MakeFoldersAbove(target) || !QFile::rename(backup, target))
                left.Backups.append(KeptAt(target, backup));
            return;
        }
        const QByteArray copy = FileChecksum(backup, TChecksumKind::Sha256);
        if (copy.isEmpty() || !HoldsContent(target, copy) || !QFile::remove(backup))
            left.Backups.append(KeptAt(target, backup));
    }

    static QString KeptAt(const QString& target, const QString& backup)
    {
        return QCoreApplication::translate("Install", "Your file \"%1\" is kept in the backup folder at \"%2\".")
            .arg(Native(target), Native(backup));
    }

    static QString KeptInPlace(const QString& target)
    {
        return QCoreApplication::translate("Install", "Your file \"%1\" was left in its place.").arg(Native(target));
    }

    const TRecordPlaces& FPlaces;
    const TJournal& FJournal;
    QDir FQuake;
    QString FStaging;
};

}   // namespace

QString Abandon(TFolderChanges& changes, const TRecordPlaces& places, const TJournal& journal)
{
    QString notUndone = changes.Undo();
    if (!notUndone.isEmpty())
        return notUndone;
    QDir(QDir(places.QuakeFolder).filePath(journal.Staging)).removeRecursively();
    QFile::remove(places.JournalPath);
    return QString();
}

void TidyUp(const TRecordPlaces& places, const TJournal& journal, const std::function<void()>& afterStep)
{
    const auto step = [&] {
        if (afterStep)
            afterStep();
    };
    QDir(QDir(places.QuakeFolder).filePath(journal.Staging)).removeRecursively();
    step();
    if (journal.Kind == TJournalKind::Uninstall) {
        RemoveEmptyFolders(journal.Folders, places.QuakeFolder);
        for (const TJournalMove& restore : journal.Restores)
            RemoveEmptyFoldersAbove(QDir(places.BackupFolder).filePath(restore.Backup), places.StateFolder);
        step();
    }
    QFile::remove(places.JournalPath);
    step();
}

QStringList Recover(const TRecordPlaces& places, const TJournal& journal, TLedgerFile& ledgers)
{
    TInstalledLedger ledger = ledgers.Ledger(places.QuakeFolder);
    const bool install = journal.Kind == TJournalKind::Install;
    const QString name = NameOf(journal.Release);
    QStringList sentences;
    if (ledger.Transaction() != journal.Transaction) {
        const TRepair repair(places, journal);
        if (install ? repair.InstallDone() : repair.UninstallDone()) {
            if (install)
                ledger.Add(journal.Release);
            else
                RecordUninstall(ledger, journal.Release.Id, places.QuakeFolder);
            ledger.SetTransaction(journal.Transaction);
            ledgers.SetLedger(ledger);
            ledgers.Save(places.LedgerPath);
            sentences.append(install ? QCoreApplication::translate(
                                           "Install", "An install of \"%1\" that was cut short is now complete.")
                                           .arg(name)
                                     : QCoreApplication::translate(
                                           "Install", "An uninstall of \"%1\" that was cut short is now complete.")
                                           .arg(name));
        } else {
            TLeftOver left;
            if (install)
                repair.UndoInstall(left);
            else
                repair.UndoUninstall(left);
            sentences.append(
                install
                    ? QCoreApplication::translate("Install", "An install of \"%1\" that was cut short was undone.")
                          .arg(name)
                    : QCoreApplication::translate("Install", "An uninstall of \"%1\" that was cut short was undone.")
                          .arg(name));
            left.AppendTo(sentences);
            // A staging folder whose files could not all go back keeps them for the player to see.
            if (!left.Folders.isEmpty()) {
                QFile::remove(places.JournalPath);
                return sentences;
            }
        }
    }
    TidyUp(places, journal, nullptr);
    return sentences;
}
