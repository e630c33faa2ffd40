#pragma once
// What installing and uninstalling a release tells and is told (FolderRecord.h carries them out), and which
// releases are in place already by other means.

#include "catalogue/Release.h"
#include "install/InstalledLedger.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

// What a job on a worker thread reports and reads; none of them waits for the player.
struct TJobCallbacks {
    // The work done so far and in all: bytes of uncompressed data for an install, files for an uninstall.
    std::function<void(qint64 done, qint64 total)> Progress;
    // Read between chunks and between moves; once set, the job undoes what it did and stops.
    const std::atomic<bool>* Cancelled = nullptr;
    // Called after each step that changes the disk, so that the tests can end the process there and see that the
    // next open of the record repairs what the step left.
    std::function<void()> AfterStep;
};

// What a zip would do to the Quake folder, told before anything is written, so that the player's decisions are
// known before the install starts. Only the zip's entries whose target exists are read, with the existing file.
struct TInstallPreview {
    QString Error;   // why the zip cannot be installed, one sentence; empty when it can
    QStringList Targets;   // every file it places, relative to the Quake folder, in the zip's order
    QStringList Conflicts;   // targets that exist with other content: the player's to keep or replace
    QStringList AlreadyThere;   // targets that hold the release's content already: left as they are, recorded
    QStringList SkippedPrograms;   // targets of program files, which are never installed
    qint64 TotalBytes = 0;   // the uncompressed size of what is placed
    bool Cancelled = false;   // the cancel flag was set while it read; nothing else is told then
};

struct TInstallDecisions {
    // The conflicts (as the preview names them) the player chose to replace; a replaced file is kept in the backup
    // folder. Every other file that exists with other content stays as it is, a conflict the preview did not see
    // too.
    QStringList Replace;
};

enum class TChangeEnd { Ok, Cancelled, Failed };

struct TInstallOutcome {
    TChangeEnd End = TChangeEnd::Failed;
    QString Error;   // a plain sentence when Failed
    TInstalledRelease Installed;   // when Ok: the files placed or found in place, the backups, the folders made
    QStringList KeptMine;   // targets that exist with other content and were left as they are
    QStringList SkippedPrograms;   // targets of program files, not installed
};

// A backup of the player's file that an uninstall could not put back, because the file in its place is no longer
// what the release installed.
struct TKeptBackup {
    QString Target;   // relative to the Quake folder
    QString Backup;   // where the player's file is, absolute, with the platform's separators

    friend bool operator==(const TKeptBackup&, const TKeptBackup&) = default;
};

struct TUninstallOutcome {
    TChangeEnd End = TChangeEnd::Failed;
    QString Error;   // a plain sentence when Failed; nothing was changed then
    QStringList Removed;
    QStringList KeptChanged;   // files whose content is no longer what was installed
    QStringList KeptShared;   // files another installed release lists with the same content
    QStringList KeptFound;   // files that were in place before the install: the player's
    QStringList Restored;   // files of the player's that the release had replaced, put back from the backup
    QVector<TKeptBackup> BackupsKept;
};

// The Ids of the releases whose files list gives every file's hash and whose files are all where the release puts
// them with that content: installed by other means, or before the ledger. Cheap when most releases are absent: a
// release its record places is ruled out by its first file before its other files are planned, whether a file is
// there its folder's listing tells (each folder listed once), sizes are compared first and each candidate file is
// hashed once.
QStringList ReleasesFoundInstalled(const QVector<TRelease>& releases, const QString& quakeFolder);
