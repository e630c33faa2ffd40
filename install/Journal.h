#pragma once
// The journal of a transaction in one Quake folder: everything it is about to change, written and flushed to the
// disk before the change starts, and removed only once the change is recorded in the ledger and tidied up. What a
// crash leaves is told by the journal, the ledger's transaction token and what is where (Recovery.h).

#include "install/InstalledLedger.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

enum class TJournalKind { Install, Uninstall };

struct TJournalMove {
    QString Target;   // relative to the Quake folder
    QByteArray Sha256;   // the release's file at the target, lowercase hex
    // Relative to the backup folder. Install: where the player's file at the target goes before the release's
    // moves in; uninstall: the player's file that goes back to the target.
    QString Backup;

    friend bool operator==(const TJournalMove&, const TJournalMove&) = default;
};

struct TJournal {
    TJournalKind Kind = TJournalKind::Install;
    QString Transaction{};   // the token the ledger carries once the change is recorded
    QString Staging{};   // the staging folder's name in the Quake folder
    // Install: the zip's files are all in the staging folder and start to move in; before that only the staging
    // folder is written.
    bool Staged = false;
    // Install: the entry as it is recorded once the files are in place; uninstall: the entry as it was recorded.
    TInstalledRelease Release{};
    // Install: the files that move in from the staging folder, each after setting aside the player's file it
    // replaces (with Backup). Uninstall: the files that move aside into the staging folder.
    QVector<TJournalMove> Moves{};
    // Uninstall: the player's files put back from the backup folder once the release's files are aside.
    QVector<TJournalMove> Restores{};
    // Install: the folders it makes in the Quake folder, each after the folder it is in. Uninstall: the folders
    // it removes when they are left empty.
    QStringList Folders{};
    // Install: the folders it makes for the backups, relative to the state folder, each after the folder it is in.
    QStringList BackupFolders{};

    friend bool operator==(const TJournal&, const TJournal&) = default;
};

// Writes the journal so that it is never half-written and is on the disk when this returns. Throws
// std::runtime_error with a sentence naming the file.
void SaveJournal(const QString& path, const TJournal& journal);
// The journal at path; nothing when there is none. A journal that cannot be read or names a path that is not a
// plain relative one is nothing too, with error set to a sentence naming the file.
std::optional<TJournal> LoadJournal(const QString& path, QString& error);
