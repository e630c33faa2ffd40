/*
 * Sorts the waiting ledger entries against one Quake folder: those whose files it holds join that
 * folder's ledger, and the others become the new waiting list in their old order. Only the
 * TLedgerFile in memory changes; saving is left to the caller.
 */
#include "install/LedgerMigration.h"

#include "checksum/FileHash.h"
#include "install/LedgerFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool HoldsEveryFile(const QDir& quake, const TInstalledRelease& release)
{
    // all_of is true of an empty list, so without this test the first folder opened would claim an
    // entry that lists no file.
    if (release.Files.isEmpty())
        return false;
    // Every file there first, so that an entry of another folder costs no reading.
    const auto present = [&](const TInstalledFile& file) {
        const QFileInfo info(quake.filePath(file.Path));
        return info.isFile() && !info.isSymLink();
    };
    const auto same = [&](const TInstalledFile& file) {
        return FileChecksum(quake.filePath(file.Path), TChecksumKind::Sha256) == file.Sha256;
    };
    return std::all_of(release.Files.cbegin(), release.Files.cend(), present) &&
           std::all_of(release.Files.cbegin(), release.Files.cend(), same);
}

}   // namespace

bool ClaimUnplaced(TLedgerFile& ledgers, const QString& canonicalPath)
{
    const QDir quake(canonicalPath);
    TInstalledLedger ledger = ledgers.Ledger(canonicalPath);
    QVector<TInstalledRelease> waiting;
    bool claimed = false;
    for (const TInstalledRelease& release : ledgers.Unplaced()) {
        if (!ledger.Find(release.Id) && HoldsEveryFile(quake, release)) {
            ledger.Add(release);
            claimed = true;
        } else {
            waiting.append(release);
        }
    }
    // Both lists change together, so that a claimed entry leaves the one as it enters the other.
    if (claimed) {
        ledgers.SetLedger(ledger);
        ledgers.SetUnplaced(waiting);
    }
    return claimed;
}
