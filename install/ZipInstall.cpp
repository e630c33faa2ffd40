#include "install/ReleaseInstall.h"

#include "checksum/FileHash.h"
#include "install/EntryPath.h"
#include "install/FolderChanges.h"
#include "install/InstallPlan.h"
#include "install/ZipArchive.h"
#include "install/ZipStaging.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
    outcome.Cancelled = true;
    return outcome;
}

// The release's own folder under the backup folder: its Id when that is a plain name, else the Id's hash.
QString BackupFolderOf(const QString& backupFolder, const QString& id)
{
    const std::optional<QString> name = SafeRelativePath(id);
    const bool plain = name && !name->isEmpty() && !name->contains(u'/');
    const QString folder =
        plain ? *name : QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex());
    return QDir(backupFolder).filePath(folder);
}

// Where the file at target is set aside: its path under the release's backup folder, numbered when an earlier
// backup of it is there already.
QString BackupPath(const QString& releaseBackupFolder, const QString& target)
{
    const QString path = QDir(releaseBackupFolder).filePath(target);
    QString free = path;
    for (int number = 2; QFileInfo(free).exists() || QFileInfo(free).isSymLink(); ++number)
        free = path + QStringLiteral(".%1").arg(number);
    return free;
}

}   // namespace

TInstallOutcome InstallZip(const QString& zipPath, const TRelease* release, const QString& quakeFolder,
                           const QString& backupFolder, const TInstallCallbacks& callbacks)
{
    const auto cancelled = [&] { return callbacks.Cancelled && callbacks.Cancelled->load(); };
    if (!QFileInfo(quakeFolder).isDir())
        return Failed(QCoreApplication::translate("Install", "The Quake folder \"%1\" does not exist.")
                          .arg(QDir::toNativeSeparators(quakeFolder)));

    TInstalledRelease installed;
    if (release) {
        installed.Id = release->Id;
        installed.Title = release->Title;
        if (!release->Checksum.isEmpty()) {
            const QByteArray checksum = FileChecksum(zipPath, release->ChecksumKind, callbacks.Cancelled);
            if (cancelled())
                return WasCancelled();
            if (checksum != release->Checksum.toLower())
                return Failed(QCoreApplication::translate(
                                  "Install", "The zip \"%1\" is not the release's file: its checksum differs from the "
                                             "catalogue's.")
                                  .arg(QDir::toNativeSeparators(zipPath)));
        }
    } else {
        installed.Id = QString::fromLatin1(FileChecksum(zipPath, TChecksumKind::Sha256, callbacks.Cancelled));
        installed.Title = QFileInfo(zipPath).completeBaseName();
        if (cancelled())
            return WasCancelled();
    }

    const TZipArchive zip(zipPath);
    if (!zip.IsOpen())
        return Failed(zip.Error());
    const TInstallPlan plan = release ? PlanRelease(*release, zip, quakeFolder) : PlanUnknownZip(zip, quakeFolder);
    if (!plan.Error.isEmpty())
        return Failed(plan.Error);
    installed.GameFolder = plan.GameFolder;

    // In the Quake folder, so that each file reaches its place by a rename on the same file system.
    const QTemporaryDir stagingFolder(QDir(quakeFolder).filePath(QStringLiteral(".ostryx-staging-XXXXXX")));
    if (!stagingFolder.isValid())
        return Failed(QCoreApplication::translate("Install", "Unable to create a folder in \"%1\".")
                          .arg(QDir::toNativeSeparators(quakeFolder)));
    const TStaging staging = StageEntries(zip, plan, release, stagingFolder.path(), callbacks);
    if (staging.Cancelled)
        return WasCancelled();
    if (!staging.Error.isEmpty())
        return Failed(staging.Error);

    // Every question is asked before anything moves, so that the Quake folder changes in one short step.
    QVector<TFileAction> actions;
    for (qsizetype k = 0; k < plan.Entries.size(); ++k) {
        const QString& target = plan.Entries[k].Target;
        const TStagedFile& staged = staging.Files[k];
        const QFileInfo existing(QDir(quakeFolder).filePath(target));
        if (!existing.exists() && !existing.isSymLink()) {
            actions.append(TFileAction::MoveIn);
            continue;
        }
        if (existing.isDir())
            return Failed(QCoreApplication::translate("Install", "\"%1\" is a folder where the release has a file.")
                              .arg(QDir::toNativeSeparators(existing.filePath())));
        if (existing.size() == staged.Bytes &&
            FileChecksum(existing.filePath(), TChecksumKind::Sha256) == staged.Sha256) {
            actions.append(TFileAction::AlreadyThere);
            continue;
        }
        const TConflictChoice choice =
            callbacks.AskConflict ? callbacks.AskConflict(target) : TConflictChoice::KeepMine;
        if (cancelled())
            return WasCancelled();
        actions.append(choice == TConflictChoice::Replace ? TFileAction::Replace : TFileAction::KeepMine);
    }

    TFolderChanges changes(quakeFolder, stagingFolder.path());
    const QString releaseBackupFolder = BackupFolderOf(backupFolder, installed.Id);
    const auto undone = [&](const QString& error) {
        const QString notUndone = changes.Undo();
        return Failed(notUndone.isEmpty() ? error : error + u' ' + notUndone);
    };
    for (qsizetype k = 0; k < plan.Entries.size(); ++k) {
        if (cancelled()) {
            changes.Undo();
            return WasCancelled();
        }
        const QString& target = plan.Entries[k].Target;
        const TStagedFile& staged = staging.Files[k];
        if (actions[k] == TFileAction::KeepMine)
            continue;
        if (actions[k] == TFileAction::Replace && !changes.SetAside(target, BackupPath(releaseBackupFolder, target)))
            return undone(changes.Error());
        if (actions[k] != TFileAction::AlreadyThere && !changes.MoveIn(target))
            return undone(changes.Error());
        installed.Files.append(TInstalledFile{target, staged.Sha256});
    }
    installed.CreatedFolders = changes.CreatedFolders();
    changes.Keep();

    TInstallOutcome outcome;
    outcome.Ok = true;
    outcome.Installed = installed;
    return outcome;
}
