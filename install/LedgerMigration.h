#pragma once
// A ledger of the first version named no Quake folder: its entries wait in the ledger file, unplaced, until a
// Quake folder that holds their files is opened. An entry belongs to the first Quake folder opened that holds every
// file it lists, each with the content recorded; until then it is nobody's, so that an uninstall never takes
// away the copies another folder happens to hold. An entry that lists no file, or whose Id the folder's ledger has
// already, waits on.

#include <QString>

class TLedgerFile;

// Moves the unplaced entries that belong to the Quake folder at canonicalPath into its ledger; true when it moved
// one (the caller saves the file, in one write, so that no entry is ever in two places).
bool ClaimUnplaced(TLedgerFile& ledgers, const QString& canonicalPath);
