/*
 * Opens a folder's record, repairs what an interrupted change left, and makes a finished change
 * permanent. Open takes the record lock and lets Refresh do the repairs, or only reads the ledger
 * when the lock is held elsewhere. Refresh and Commit both leave FLedger matching the ledger they
 * worked on, which callers then read through Ledger().
 */
#include "install/FolderRecord.h"

#include "install/FolderChanges.h"
#include "install/Journal.h"
#include "install/LedgerFile.h"
#include "install/LedgerMigration.h"
#include "install/RecordLock.h"
#include "install/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

bool TFolderRecord::HasInterruptedChange(const QString& stateFolder, const QString& quakeFolder)
{
    const TRecordPlaces places = TRecordPlaces::Of(stateFolder, quakeFolder);
    return !places.QuakeFolder.isEmpty() && QFileInfo::exists(places.JournalPath);
}

TFolderRecord TFolderRecord::Open(const QString& stateFolder, const QString& quakeFolder)
{
    TFolderRecord record;
    record.FPlaces = TRecordPlaces::Of(stateFolder, quakeFolder);
    if (record.FPlaces.QuakeFolder.isEmpty()) {
        record.FLoadError = QCoreApplication::translate("Install", "The Quake folder \"%1\" does not exist.")
                                .arg(QDir::toNativeSeparators(quakeFolder));
        return record;
    }
    // Lives until the function returns, so Refresh runs wholly under the lock.
    const TRecordLock lock(record.FPlaces);
    if (lock.Held()) {
        record.Refresh();
    } else {
        // Another launcher changes the records right now: what is recorded is read, and the repairs are its own.
        const TLedgerFile ledgers = TLedgerFile::Load(record.FPlaces.LedgerPath);
        record.FLoadError = ledgers.Error();
        record.FLedger = ledgers.Ledger(record.FPlaces.QuakeFolder);
    }
    return record;
}

TLedgerFile TFolderRecord::Refresh()
{
    TLedgerFile ledgers = TLedgerFile::Load(FPlaces.LedgerPath);
    FLoadError = ledgers.Error();
    // A runtime_error from the repairs or the save becomes a sentence in FRecovered, and opening
    // goes on.
    try {
        QString unreadable;
        if (const std::optional<TJournal> journal = LoadJournal(FPlaces.JournalPath, unreadable)) {
            FRecovered.append(Recover(FPlaces, *journal, ledgers));
        } else if (!unreadable.isEmpty()) {
            // Kept for whoever wants to look, out of the way of the next change.
            const QString aside = FPlaces.JournalPath + QStringLiteral(".unreadable");
            // QFile::rename does not replace an existing file, so an earlier copy set aside has to
            // go first.
            QFile::remove(aside);
            QFile::rename(FPlaces.JournalPath, aside);
            FRecovered.append(unreadable);
        }
        if (ClaimUnplaced(ledgers, FPlaces.QuakeFolder))
            ledgers.Save(FPlaces.LedgerPath);
    } catch (const std::runtime_error& error) {
        FRecovered.append(QString::fromUtf8(error.what()));
    }
    // Reached after a caught error as well, so FLedger takes the state in memory even when saving
    // it failed.
    FLedger = ledgers.Ledger(FPlaces.QuakeFolder);
    return ledgers;
}

QString TFolderRecord::Commit(TLedgerFile& ledgers, TInstalledLedger ledger, const TJournal& journal,
                              TFolderChanges& changes, const TJobCallbacks& callbacks)
{
    // The token ties the saved ledger to this journal, so it must be set before the save.
    ledger.SetTransaction(journal.Transaction);
    ledgers.SetLedger(ledger);
    try {
        ledgers.Save(FPlaces.LedgerPath);
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    // Must follow the save: kept earlier, a failed save would leave moved files that no ledger
    // lists. Left out, the destructor would undo files the ledger now lists.
    changes.Keep();
    FLedger = std::move(ledger);
    if (callbacks.AfterStep)
        callbacks.AfterStep();
    // Comes last, since the journal is needed until the ledger is on disk.
    TidyUp(FPlaces, journal, callbacks.AfterStep);
    return QString();
}
