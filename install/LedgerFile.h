#pragma once
// installed.json beside the settings file: the ledger of every Quake folder Ostryx installed into, each under the
// folder's canonical path, and the entries of a file of the first version (which named no Quake folder) until a
// folder claims them (LedgerMigration.h).

#include "install/InstalledLedger.h"

#include <QString>
#include <QVector>

class TLedgerFile {
public:
    // The largest file that is read, and so the largest that is written: far beyond the ledger of every release of
    // the catalogue installed at once.
    static constexpr qint64 kMaxBytes = qint64(64) << 20;

    // The file at path; empty when there is no such file. A file that cannot be read, is not a ledger or names a
    // path outside the Quake folder or the backup folder gives what can be trusted of it and says why in Error().
    static TLedgerFile Load(const QString& path);
    // Writes the file so that it is never half-written; a file Load found unreadable is kept beside it as
    // "<path>.unreadable". A file that would be larger than kMaxBytes is not written. Throws std::runtime_error
    // with a sentence naming the file.
    void Save(const QString& path) const;
    // The size of what Save writes.
    qint64 SavedSize() const;

    // Empty when the file was read whole.
    const QString& Error() const { return FError; }
    // The ledger of the Quake folder at canonicalPath; an empty one for that folder when it has none.
    TInstalledLedger Ledger(const QString& canonicalPath) const;
    // The ledger in place of the one of its Quake folder.
    void SetLedger(const TInstalledLedger& ledger);
    // The entries of a file of the first version that no Quake folder has claimed yet.
    const QVector<TInstalledRelease>& Unplaced() const { return FUnplaced; }
    void SetUnplaced(QVector<TInstalledRelease> releases) { FUnplaced = std::move(releases); }

private:
    QByteArray Bytes() const;

    QVector<TInstalledLedger> FLedgers;
    QVector<TInstalledRelease> FUnplaced;
    QString FError;
    // The unreadable file Load met is set aside by the first save only.
    mutable bool FSetAsideOnSave = false;
};
