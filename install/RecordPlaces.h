#pragma once
// Where one Quake folder's record lives in the state folder, and the names of the staging folders Ostryx writes
// into inside the Quake folder.

#include <QString>

struct TRecordPlaces {
    QString QuakeFolder;   // canonical; empty when the folder does not exist
    QString StateFolder;
    QString LedgerPath;   // installed.json: the ledgers of all Quake folders
    QString JournalPath;   // installed-<key>.journal: this folder's transaction until it is recorded and tidied up
    QString LockPath;   // installed.lock
    QString BackupFolder;   // backups: the player's files that releases replaced

    // The places for the Quake folder, taken by its canonical path; the journal's key is the start of that path's
    // SHA-256 (spelled as FolderKey.h says).
    static TRecordPlaces Of(const QString& stateFolder, const QString& quakeFolder);
};

// A staging folder's name: ".ostryx-staging-" and sixteen random hexadecimal digits.
QString NewStagingName();
// The name is one NewStagingName makes, so that a journal read back never names another folder to remove.
bool IsStagingName(const QString& name);
// A random token that tells one transaction from every other.
QString NewTransactionToken();
