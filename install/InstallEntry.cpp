/*
 * Builds the ledger entry for an install, chooses where replaced files are kept and estimates
 * whether the ledger file can take the entry. HasRoomFor fills its own copy of the entry with
 * placeholders of the right length and measures a ledger holding it alone, so it can run before
 * the hashes are known.
 */
#include "install/InstallEntry.h"

#include "install/EntryPath.h"
#include "install/LedgerFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

TInstalledRelease EntryOf(const TRelease* release, const QString& zipPath, const QByteArray& zipSha256)
{
    TInstalledRelease entry;
    if (release) {
        entry.Id = release->Id;
        entry.Title = release->Title;
        entry.Requires = release->Requires;
        entry.NeededFolders = release->DependencyFolders;
    } else {
        entry.Id = QString::fromLatin1(zipSha256);
        // Only the last suffix goes: "my.map.zip" gives "my.map".
        entry.Title = QFileInfo(zipPath).completeBaseName();
    }
    return entry;
}

QString ReleaseBackupFolder(const QString& backupFolder, const QString& id)
{
    const std::optional<QString> name = SafeRelativePath(id);
    // An Id with a slash, such as "a/b", would nest one release's folder in another's; it gets the
    // 64 hex digits of its SHA-256 instead, as does an empty Id.
    const bool plain = name && !name->isEmpty() && !name->contains(u'/');
    const QString folder =
        plain ? *name : QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex());
    return QDir(backupFolder).filePath(folder);
}

QString FreeBackupPath(const QString& releaseBackupFolder, const QString& target)
{
    const QString path = QDir(releaseBackupFolder).filePath(target);
    QString free = path;
    // exists() follows links and is false for a dangling one, hence the second test. With "a.bsp"
    // and "a.bsp.2" taken, the result is "a.bsp.3".
    for (int number = 2; QFileInfo(free).exists() || QFileInfo(free).isSymLink(); ++number)
        free = path + QStringLiteral(".%1").arg(number);
    return free;
}

bool HasRoomFor(const QString& ledgerPath, const QString& quakeFolder, TInstalledRelease entry,
                const TInstallPlan& plan, const QStringList& replace)
{
    // The hashes are not known yet, but their length is; a backup's number is counted at two digits, and every
    // folder above a file as made.
    const QByteArray hash(64, '0');
    const QString backupFolder = ReleaseBackupFolder(QString(), entry.Id);
    for (const TPlacedEntry& placed : plan.Entries) {
        // Letter case is ignored here, so a name in replace matches its target in another
        // spelling.
        const bool replaced = replace.contains(placed.Target, Qt::CaseInsensitive);
        entry.Files.append(
            TInstalledFile{placed.Target, hash, !replaced,
                           replaced ? backupFolder + u'/' + placed.Target + QStringLiteral(".99") : QString()});
        for (qsizetype slash = placed.Target.indexOf(u'/'); slash >= 0; slash = placed.Target.indexOf(u'/', slash + 1))
            entry.CreatedFolders.append(placed.Target.left(slash));
    }
    // Files in one folder each added the same parents, which would inflate the estimate.
    entry.CreatedFolders.removeDuplicates();
    // An unknown zip may not be hashed yet; its Id will be a SHA-256 in hex, the same 64
    // characters.
    if (entry.Id.isEmpty())
        entry.Id = QString::fromLatin1(hash);
    TInstalledLedger alone(quakeFolder);
    alone.Add(entry);
    alone.SetTransaction(QString::fromLatin1(hash.left(32)));
    TLedgerFile ledgers;
    ledgers.SetLedger(alone);
    const QFileInfo saved(ledgerPath);
    // The existing file counts at its full size, or as zero when there is none; a sum exactly at
    // the limit still fits.
    return (saved.exists() ? saved.size() : 0) + ledgers.SavedSize() <= TLedgerFile::kMaxBytes;
}

QString LedgerFullError()
{
    return QCoreApplication::translate("Install", "The list of installed releases would grow too large to be read "
                                                  "again with this release in it; it is not installed.");
}
