#pragma once
// Installing a release's zip into the Quake folder as one change that happens whole or not at all, uninstalling it
// without touching what the player changed or other releases need, and telling which releases are there already.

#include "catalogue/Release.h"
#include "install/InstalledLedger.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

enum class TConflictChoice { KeepMine, Replace };

struct TInstallCallbacks {
    // Bytes of uncompressed data written so far and in all; called from the installing thread.
    std::function<void(qint64 done, qint64 total)> Progress;
    // A file of the release exists with other content; may block the installing thread until the player answers.
    // Without it the player's file is kept.
    std::function<TConflictChoice(const QString& target)> AskConflict;
    // Read between chunks and between moves; once set, the install undoes what it did and stops.
    const std::atomic<bool>* Cancelled = nullptr;
};

struct TInstallOutcome {
    bool Ok = false;
    bool Cancelled = false;
    QString Error;   // a plain sentence; empty when Ok or Cancelled
    TInstalledRelease Installed;   // when Ok: the files placed or found in place, and the folders made
};

// Verifies the zip's checksum first (when the release has one), writes every entry into a staging folder inside
// the Quake folder while hashing it (and compares with the record's files list when it gives the hash), then
// renames each into place. A file that exists with the same content is left as it is; with other content the
// player chooses, and a replaced file is moved to backupFolder/<Id>/<its path>. Any failure or a cancel puts
// back what was moved and leaves the Quake folder as it was. A null release installs an unknown zip by its
// layout, with the zip's SHA-256 as its Id.
TInstallOutcome InstallZip(const QString& zipPath, const TRelease* release, const QString& quakeFolder,
                           const QString& backupFolder, const TInstallCallbacks& callbacks);

struct TUninstallOutcome {
    QStringList Removed;
    QStringList KeptChanged;   // files whose content is no longer what was installed
    QStringList KeptShared;   // files another installed release lists too
    QString Error;   // a plain sentence naming what could not be removed; empty when all went well
};

// Removes the release's files whose SHA-256 is still what was installed and that no other release of the ledger
// lists, then the folders it created that are left empty, deepest first; the release leaves the ledger, which the
// caller saves.
TUninstallOutcome UninstallRelease(const QString& id, TInstalledLedger& ledger, const QString& quakeFolder);

// The Ids of the releases whose files list gives every file's hash and whose files are all where the release puts
// them with that content: installed by other means, or before the ledger. Cheap when most releases are absent:
// a file's folder is listed once, sizes are compared first and each candidate file is hashed once.
QStringList ReleasesFoundInstalled(const QVector<TRelease>& releases, const QString& quakeFolder);
