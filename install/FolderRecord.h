#pragma once
// One Quake folder's record of what Ostryx installed into it, and the transactions that change the folder: an
// install or an uninstall is written to a journal (flushed to the disk) before the first file moves, and recorded
// in the ledger before the journal goes, so that a crash at any point leaves a change that the next Open finishes
// or undoes. docs/catalogue.md tells the steps and where the record lives in the state folder.
//
// No widget and no event loop is needed: Open, Preview, Install and Uninstall read and hash files and belong on a
// worker thread. One object is used by one thread at a time. The records' changes and repairs wait for each other
// within the process; against other launchers on the same state folder a lock file keeps them apart, and an
// operation that meets it held fails with a sentence that says so (Open then only reads).

#include "catalogue/Release.h"
#include "install/InstalledLedger.h"
#include "install/RecordPlaces.h"
#include "install/ReleaseInstall.h"

#include <QString>
#include <QStringList>

#include <atomic>

class TFolderChanges;
class TLedgerFile;
struct TJournal;

class TFolderRecord {
public:
    // The record of the Quake folder at quakeFolder among the records in stateFolder (beside the settings file;
    // the backups of replaced files are kept in its "backups" folder). The folder is taken by its canonical path.
    // Finishes or undoes a transaction that a crash cut short and removes the staging folder it left, and claims
    // the entries of a ledger of the first version whose files this folder holds (see LedgerMigration.h).
    static TFolderRecord Open(const QString& stateFolder, const QString& quakeFolder);
    // Whether a transaction that a crash cut short waits for Open to repair in the Quake folder. Cheap (the folder's
    // canonical path and one look into the state folder), so that the launcher asks before every scan of the folder.
    static bool HasInterruptedChange(const QString& stateFolder, const QString& quakeFolder);

    // The canonical path; empty when the folder does not exist (every operation then fails, saying so).
    const QString& QuakeFolder() const { return FPlaces.QuakeFolder; }
    // What the repairs did, one sentence each, for the player; empty when nothing was to be repaired.
    const QStringList& Recovered() const { return FRecovered; }
    // Why the ledger could not be read whole, or that the folder does not exist; empty when all is well.
    const QString& LoadError() const { return FLoadError; }
    // What is installed in this Quake folder, as of the last Open, Install or Uninstall.
    const TInstalledLedger& Ledger() const { return FLedger; }

    // What installing the zip would do (a null release: an unknown zip, placed by its layout), and why it cannot
    // be installed: a name that leads out of the Quake folder, a folder where a file goes, a ledger that would be
    // too large to be read again. Changes nothing.
    TInstallPreview Preview(const QString& zipPath, const TRelease* release,
                            const std::atomic<bool>* cancelled = nullptr) const;
    // Verifies the zip's checksum (when the release has one), writes every entry into a staging folder inside the
    // Quake folder while hashing it (compared with the record's files list where it gives the hash), then renames
    // each into place. A file that exists with the same content is left as it is and recorded, as found when no
    // release lists it; one with other content is replaced only when decisions say so, and then kept in the
    // backup folder. Program files are never written. Any failure or a cancel puts back what was moved and leaves
    // the Quake folder and the backup folder as they were. A null release installs an unknown zip by its layout,
    // with the zip's SHA-256 as its Id.
    TInstallOutcome Install(const QString& zipPath, const TRelease* release, const TInstallDecisions& decisions,
                            const TJobCallbacks& callbacks);
    // Removes the release's files whose content is still what was installed and that no other release lists with
    // that content, puts back the player's files they replaced, then removes the folders it created that are left
    // empty. Files found in place are never removed. A file the player changed stays, and the backup of the file
    // it had replaced stays where it is, named in the outcome. Any failure or a cancel changes nothing.
    TUninstallOutcome Uninstall(const QString& id, const TJobCallbacks& callbacks);

private:
    // Under the lock: the ledger file read again, a journal left by a crash repaired, first-version entries
    // claimed; Ledger() and LoadError() follow it.
    TLedgerFile Refresh();
    // The last steps of a transaction whose moves are done: the ledger saved with the journal's token (the point
    // after which the change stands), then the staging folder and the journal tidied away. The sentence of a failure
    // to save, the changes then still to be undone; empty once the change stands.
    QString Commit(TLedgerFile& ledgers, TInstalledLedger ledger, const TJournal& journal, TFolderChanges& changes,
                   const TJobCallbacks& callbacks);

    TRecordPlaces FPlaces;
    TInstalledLedger FLedger;
    QStringList FRecovered;
    QString FLoadError;
};
