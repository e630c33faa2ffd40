#pragma once
// How an uninstall changes the ledger, the same for the uninstall itself and for the repair that finishes one.

#include "install/InstalledLedger.h"

#include <QString>

// Another release than id lists the file's path (letter case aside) with the same content: it needs the file.
bool IsShared(const TInstalledLedger& ledger, const QString& id, const TInstalledFile& file);

// The release id leaves the ledger. A folder it created that other releases' files keep becomes theirs, and so
// does the backup of a file it shares with another release, so that the last of them to leave removes the folder
// and puts the player's file back.
void RecordUninstall(TInstalledLedger& ledger, const QString& id, const QString& quakeFolder);
