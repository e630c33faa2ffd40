#pragma once
// The end of a transaction once it is recorded, and the repair of one that a crash cut short. Both read only the
// journal, the ledger and what is where, and each of their steps can be cut short and done again, so that a crash
// during a repair is repaired by the next one.
//
// A transaction the ledger records (its token is the ledger's) is tidied up. One that is not recorded is finished
// when every one of its moves is done, and undone otherwise: an install's files go when they still hold what was
// installed, the player's files come back from the backup folder, the folders made go when empty; an uninstall's
// files come back from the staging folder and the player's files that came back go to the backup folder again.

#include "install/Journal.h"
#include "install/RecordPlaces.h"

#include <QStringList>

#include <functional>

class TFolderChanges;
class TLedgerFile;

// A transaction that failed or was cancelled while the process runs: its changes undone, its staging folder and
// its journal gone. When a change cannot be undone the journal stays, for the next open of the record to repair;
// returns the sentence that names what is left, or empty.
QString Abandon(TFolderChanges& changes, const TRecordPlaces& places, const TJournal& journal);

// Once the change is recorded: the staging folder goes (with the files an uninstall set aside there), an
// uninstall's emptied folders and backup folders go, and the journal goes last; afterStep follows each step.
void TidyUp(const TRecordPlaces& places, const TJournal& journal, const std::function<void()>& afterStep);

// Finishes or undoes the journal's transaction in the Quake folder and in ledgers (saved at places.LedgerPath when
// it changes), then tidies up. Returns what it did, one sentence each, for the player. Throws std::runtime_error
// when the ledger cannot be saved; the journal then stays for the next try.
QStringList Recover(const TRecordPlaces& places, const TJournal& journal, TLedgerFile& ledgers);
