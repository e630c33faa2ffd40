#pragma once
// The ledger entry an install makes: the release's identity and needs, where the player's replaced files are kept,
// and, before anything is written, whether the ledger file has room for it.

#include "catalogue/Release.h"
#include "install/InstallPlan.h"
#include "install/InstalledLedger.h"

#include <QString>
#include <QStringList>

// The entry's Id, title and needs: the release's, or for an unknown zip (a null release) its SHA-256 and its name.
TInstalledRelease EntryOf(const TRelease* release, const QString& zipPath, const QByteArray& zipSha256);
// The release's own folder under the backup folder: its Id when that is a plain name, else the Id's hash.
QString ReleaseBackupFolder(const QString& backupFolder, const QString& id);
// Where the file at target is set aside: its path under the release's backup folder, numbered when an earlier
// backup of it is there already.
QString FreeBackupPath(const QString& releaseBackupFolder, const QString& target);
// The ledger file at ledgerPath has room for the entry of the plan as the install would record it in the ledger
// of the Quake folder at quakeFolder (each file with its hash, found or with a backup where replace names it): the
// file's size and the size of a file holding that entry alone stay within the size the file is read at. Cheap
// whatever the file's size, and never short by more than that second file's head.
bool HasRoomFor(const QString& ledgerPath, const QString& quakeFolder, TInstalledRelease entry,
                const TInstallPlan& plan, const QStringList& replace);
// The sentence of an install refused because the ledger file would be too large.
QString LedgerFullError();
