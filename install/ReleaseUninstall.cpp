#include "install/ReleaseInstall.h"

#include "checksum/FileHash.h"
#include "install/EntryPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The files the other releases of the ledger list, folded: one of them is the same file on every file system.
QSet<QString> FilesOfOthers(const TInstalledLedger& ledger, const QString& id)
{
    QSet<QString> files;
    for (const TInstalledRelease& release : ledger.Releases()) {
        if (release.Id == id)
            continue;
        for (const TInstalledFile& file : release.Files)
            files.insert(FoldedPath(file.Path));
    }
    return files;
}

// The ledger's path when it stays below the Quake folder; the ledger is a file on disk like any other.
bool IsSafe(const QString& path)
{
    const std::optional<QString> safe = SafeRelativePath(path);
    return safe && !safe->isEmpty() && *safe == path;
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
            const QString foldedFolder = FoldedPath(folder) + u'/';
            const bool holdsTheirs =
                std::any_of(other.Files.cbegin(), other.Files.cend(),
                            [&](const TInstalledFile& file) { return FoldedPath(file.Path).startsWith(foldedFolder); });
            if (holdsTheirs && quake.exists(folder) && !other.CreatedFolders.contains(folder)) {
                other.CreatedFolders.append(folder);
                changed = true;
            }
        }
        if (changed)
            ledger.Add(other);
    }
}

}   // namespace

TUninstallOutcome UninstallRelease(const QString& id, TInstalledLedger& ledger, const QString& quakeFolder)
{
    TUninstallOutcome outcome;
    const TInstalledRelease* found = ledger.Find(id);
    if (!found) {
        outcome.Error = QCoreApplication::translate("Install", "The release is not among the installed ones.");
        return outcome;
    }
    const TInstalledRelease release = *found;
    const QSet<QString> ofOthers = FilesOfOthers(ledger, id);
    const QDir quake(quakeFolder);

    QStringList notRemoved;
    for (const TInstalledFile& file : release.Files) {
        if (!IsSafe(file.Path))
            continue;
        if (ofOthers.contains(FoldedPath(file.Path))) {
            outcome.KeptShared.append(file.Path);
            continue;
        }
        const QFileInfo info(quake.filePath(file.Path));
        if (!info.exists() && !info.isSymLink())
            continue;   // gone already
        if (info.isSymLink() || !info.isFile() || FileChecksum(info.filePath(), TChecksumKind::Sha256) != file.Sha256) {
            outcome.KeptChanged.append(file.Path);
            continue;
        }
        if (QFile::remove(info.filePath()))
            outcome.Removed.append(file.Path);
        else
            notRemoved.append(QDir::toNativeSeparators(info.filePath()));
    }

    QStringList folders = release.CreatedFolders;
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    for (const QString& folder : folders) {
        if (IsSafe(folder))
            quake.rmdir(folder);   // refused while anything is left in it, as it should be
    }

    // A release whose files could not all be removed stays listed, so that the player can try again.
    if (notRemoved.isEmpty()) {
        HandOverFolders(ledger, release, quake);
        ledger.Remove(id);
    } else {
        outcome.Error = QCoreApplication::translate("Install", "These files could not be removed: %1.")
                            .arg(notRemoved.join(QLatin1String(", ")));
    }
    return outcome;
}
