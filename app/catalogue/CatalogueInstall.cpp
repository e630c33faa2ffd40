// The jobs that change the Quake folder: installing a release with what it needs (downloaded, or the player's own
// zip), uninstalling one, and starting one. One job runs at a time; its files are placed on another thread.

#include "app/catalogue/CatalogueWindow.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "app/widgets/Background.h"
#include "app/widgets/PlainText.h"
#include "checksum/FileHash.h"
#include "download/CatalogueFetch.h"
#include "download/DownloadRefusal.h"
#include "download/FileDownload.h"
#include "filesystem/FreeSpace.h"
#include "install/FolderRecord.h"
#include "install/InstallPlan.h"
#include "install/ZipArchive.h"
#include "vocabulary/DataSizeText.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// The file name stands in when a release has no title, so messages and job texts have something to
// call it by.
QString NameOf(const TRelease& release)
{
    return release.Title.isEmpty() ? release.FileName : release.Title;
}

// Both hashes of a zip the player gave, worked out off the window's thread. When Error is not
// empty the hashes mean nothing and must not be compared.
struct TZipIdentity {
    QByteArray Sha256, Md5;
    QString Error;
};

}   // namespace

bool GameFolderPresent(const QString& quakeFolder, const QString& folder)
{
    // Folder names of releases ignore letter case, as Quake engines on Windows do.
    const QStringList folders = QDir(quakeFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // QStringList::contains with CaseInsensitive compares whole names, so "Hipnotic" on disk
    // answers for "hipnotic" but not for "hip".
    return folders.contains(folder, Qt::CaseInsensitive);
}

// Takes the window into the busy state that InstallSelected, UninstallSelected, PlaySelected and
// FetchCatalogue test before they begin. A call must be matched by one EndJob on whichever path
// the job ends, or those stay shut.
void TCatalogueWindow::StartJob(const QString& what)
{
    FBusy = true;
    // A new flag for each job, not the old one reset: a worker that still holds the flag of an
    // earlier job keeps its own, and a cancel of that job does not reach this one.
    FCancelled = std::make_shared<std::atomic<bool>>(false);
    FJobClock.start();
    lbStatus->setText(what);
    // A range from 0 to 0 makes Qt show a moving busy bar, which stays until ShowProgress learns a
    // total.
    pbProgress->setRange(0, 0);
    pbProgress->setVisible(true);
    btCancel->setVisible(true);
    UpdateButtons();
}

// Ends the job on the window's thread, leaves status as the last word, and then gives a waiting
// zip its turn.
void TCatalogueWindow::EndJob(const QString& status)
{
    FBusy = false;
    lbStatus->setText(status);
    pbProgress->setVisible(false);
    btCancel->setVisible(false);
    UpdateButtons();
    // The timer lets the caller finish first. InstallFromFile, for one, calls EndJob and at once
    // starts another job through InstallChain; the waiting zip then finds FBusy set and goes back
    // into FQueuedZip. The exchange empties the slot beforehand, so the same zip is not started
    // twice.
    if (!FQueuedZip.isEmpty())
        QTimer::singleShot(0, this, [this] { InstallFromFile(std::exchange(FQueuedZip, QString())); });
}

void TCatalogueWindow::ShowProgress(qint64 done, qint64 total)
{
    // Per mille, so sizes beyond an int's range still fit the bar.
    if (total > 0) {
        pbProgress->setRange(0, 1000);
        // With 300 of 1200 bytes done the bar stands at 300 * 1000 / 1200 = 250 of 1000. The upper
        // bound holds it at 1000 should more arrive than was announced.
        pbProgress->setValue(int(std::min<qint64>(1000, done * 1000 / total)));
    } else {
        pbProgress->setRange(0, 0);
    }
    // At least one millisecond, since the speed below divides by it. 3,000,000 bytes after 1500 ms
    // read as 2,000,000 a second.
    const qint64 elapsed = std::max<qint64>(1, FJobClock.elapsed());
    pbProgress->setFormat(tr("%1 of %2, %3/s")
                              .arg(DataSizeText(done), total > 0 ? DataSizeText(total) : QStringLiteral("?"),
                                   DataSizeText(done * 1000 / elapsed)));
    pbProgress->setTextVisible(true);
}

// Asks the running job to stop. Work on another thread and downloads end later, through their own
// handlers, which call EndJob; a catalogue fetch is ended right here.
void TCatalogueWindow::Cancel()
{
    // Set before the download is told to stop, because the handler of its Finished signal reads
    // the flag to choose between "Cancelled." and the error text. No flag exists until a first job
    // has started.
    if (FCancelled)
        *FCancelled = true;
    if (FDownload)
        FDownload->Cancel();
    // A fetch of the catalogue ends without a word of its own: the last good catalogue stays.
    if (FCatalogueFetch) {
        FCatalogueFetch->Cancel();
        FCatalogueFetch->deleteLater();
        // Cleared along with deleteLater, so that a second Cancel finds no fetch and does not end
        // the job twice.
        FCatalogueFetch = nullptr;
        EndJob(tr("Cancelled. %1").arg(FFreshness));
    }
}

// Builds the list of releases to install, with what the selected one needs ahead of it, and hands
// it to InstallChain. Nothing is downloaded or written before the player has agreed to go on
// despite unmet needs.
void TCatalogueWindow::InstallSelected()
{
    const TRelease* release = SelectedRelease();
    if (!release || FBusy)
        return;
    if (FContext.QuakeFolder().isEmpty()) {
        ShowPlainBox(this, QMessageBox::Information, tr("Ostryx catalogue"),
                     tr("Name the Quake folder in the main window first."));
        return;
    }
    // Dependencies first, each once, and none that is installed already.
    QVector<const TRelease*> chain;
    // Unmet needs are gathered instead of stopping at the first, so that one box can name them
    // together.
    QStringList problems;
    // A std::function rather than auto, because the lambda calls itself by this name.
    std::function<void(const TRelease&, int)> add = [&](const TRelease& wanted, int depth) {
        // A release joins the chain after its requirements, so releases that require each other in
        // a ring are not yet in it when they are met again; the depth limit ends that recursion.
        if (depth > 16 || chain.contains(&wanted))
            return;
        for (const QString& id : wanted.Requires) {
            // An id that is not listed is noted as a problem and left out of the chain, while the
            // other requirements are still followed.
            const auto found = FIndexOfId.constFind(id);
            if (found == FIndexOfId.constEnd())
                problems << tr("%1 needs a release the catalogue does not list (%2).").arg(NameOf(wanted), id);
            else if (!FModel->IsInstalled(id))
                add((*FReleases)[*found], depth + 1);
        }
        // A game folder it needs comes from the release that plays in it, when the catalogue has one.
        for (const QString& folder : wanted.DependencyFolders) {
            if (GameFolderPresent(FContext.QuakeFolder(), folder))
                continue;
            // The first release in catalogue order whose start arguments name this folder is
            // taken, whatever the letter case.
            const auto provider = std::find_if(FReleases->cbegin(), FReleases->cend(), [&](const TRelease& other) {
                return ReleaseStartArguments(other).GameFolder.compare(folder, Qt::CaseInsensitive) == 0;
            });
            if (provider == FReleases->cend())
                problems << tr("%1 needs the game folder \"%2\", which is not installed and which no release of the "
                               "catalogue provides.")
                                .arg(NameOf(wanted), folder);
            else if (!FModel->IsInstalled(provider->Id))
                add(*provider, depth + 1);
        }
        // Added after the calls above, which gives the order of installing: if A needs B and B
        // needs C, the chain becomes C, B, A.
        chain.push_back(&wanted);
    };
    add(*release, 0);
    // Cancel leaves everything untouched; OK goes on with the chain as it is, without the missing
    // pieces.
    if (!problems.isEmpty()) {
        TPlainMessageBox box(QMessageBox::Warning, tr("Ostryx catalogue"), problems.join(u'\n'),
                             QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setInformativeText(tr("Install what can be installed anyway?"));
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    InstallChain(chain, QString());
}

// Runs the chain as a single job. localZip, when not empty, is the player's own file for the last
// release of the chain; the ones before it are downloaded.
void TCatalogueWindow::InstallChain(QVector<const TRelease*> chain, const QString& localZip)
{
    // The pointers lead into the list that FReleases holds. FetchCatalogue refuses to start while
    // FBusy is set, so it cannot replace that list while the chain is worked off.
    FPendingInstalls = std::move(chain);
    FPendingLocalZip = localZip;
    StartJob(QString());
    InstallNext();
}

// One step of the chain. It takes the next release, gets its zip and passes it to
// InstallDownloaded, whose success handler calls this again; a refusal, failure or cancel clears
// the rest and ends the job. Releases installed before that stay installed.
void TCatalogueWindow::InstallNext()
{
    // Tested before the cancel flag: a Cancel that comes too late to stop the last release still
    // ends in "Installed.", which is what happened.
    if (FPendingInstalls.isEmpty()) {
        EndJob(tr("Installed."));
        return;
    }
    if (*FCancelled) {
        FPendingInstalls.clear();
        EndJob(tr("Cancelled."));
        return;
    }
    const TRelease* release = FPendingInstalls.takeFirst();
    // takeFirst has already run, so an empty list means this is the last release, the one the
    // player's zip is for. It is passed on with false so that the player's file is not deleted
    // afterwards.
    if (FPendingInstalls.isEmpty() && !FPendingLocalZip.isEmpty()) {
        InstallDownloaded(release, FPendingLocalZip, false);
        return;
    }
    // The folder is made first because its free space is asked next and the zip is then written
    // into it.
    QDir().mkpath(FContext.DownloadFolder);
    // An empty answer means the download may go ahead; otherwise the text is the reason, shown as
    // the job's last status.
    if (const QString refusal =
            DownloadRefusal(*release, NameOf(*release), FContext.DownloadFolder, FreeBytes(FContext.DownloadFolder));
        !refusal.isEmpty()) {
        FPendingInstalls.clear();
        EndJob(refusal);
        return;
    }
    lbStatus->setText(tr("Downloading %1…").arg(NameOf(*release)));
    // The name comes from the checksum and not from the title or file name in the catalogue, so
    // releases with different content do not share a file and no catalogue text with odd
    // characters reaches the path.
    const QString zip = QDir(FContext.DownloadFolder).filePath(QString::fromLatin1(release->Checksum) + ".zip");
    FDownload = new TFileDownload(*FNetwork, this);
    connect(FDownload, &TFileDownload::Progress, this,
            [this](qint64 received, qint64 total, double) { ShowProgress(received, total); });
    // Runs on the window's thread when the download ends, well or not. zip and release are
    // captured by value because InstallNext has long returned by then.
    connect(FDownload, &TFileDownload::Finished, this, [this, release, zip](bool ok, const QString& error) {
        // The handler is called from the object's own signal, so the object may not be deleted on
        // the spot. The pointer is cleared before the installing starts, and Cancel then acts
        // through the flag alone.
        FDownload->deleteLater();
        FDownload = nullptr;
        if (!ok) {
            FPendingInstalls.clear();
            EndJob(*FCancelled ? tr("Cancelled.") : error);
            return;
        }
        InstallDownloaded(release, zip, true);
    });
    FDownload->Start(NameOf(*release), release->Urls, zip, release->MaxBytes, release->ChecksumKind, release->Checksum);
}

// Places the files of one zip on another thread and goes on with the chain when that succeeds. A
// null release means a zip the catalogue does not know. StartJob must have run before, since the
// cancel flag is taken from it.
void TCatalogueWindow::InstallDownloaded(const TRelease* release, const QString& zip, bool removeZipAfterwards)
{
    lbStatus->setText(release ? tr("Installing %1…").arg(NameOf(*release))
                              : tr("Installing %1…").arg(QFileInfo(zip).fileName()));
    TJobCallbacks callbacks;
    // A bare pointer. The worker below also captures the shared FCancelled, unused in its body, to
    // keep the flag alive for as long as the pointer may be read.
    callbacks.Cancelled = FCancelled.get();
    // Called on the worker's thread, where widgets must not be touched. The queued call brings the
    // numbers to the window's thread without making the worker wait.
    callbacks.Progress = [this](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { ShowProgress(done, total); }, Qt::QueuedConnection);
    };
    // Asked between the preview and the install, so that nothing waits for the player while files move.
    const auto askConflict = [this](const QString& target) {
        bool replace = false;
        // The worker sleeps here until the player has answered, which is why the box may write to
        // the local replace by reference. Called on the window's own thread this would lock up for
        // good.
        QMetaObject::invokeMethod(
            this, [&] { replace = AskConflict(target); }, Qt::BlockingQueuedConnection);
        return replace;
    };
    const QString quakeFolder = FContext.QuakeFolder();
    const QString stateFolder = FContext.StateFolder;
    // A copy, so that the worker does not read the window's list; empty for an unknown zip.
    std::optional<TRelease> record;
    if (release)
        record = *release;
    RunInBackground(
        this,
        [zip, record, quakeFolder, stateFolder, callbacks, askConflict, cancelled = FCancelled] {
            TFolderRecord folder = TFolderRecord::Open(stateFolder, quakeFolder);
            const TRelease* known = record ? &*record : nullptr;
            // The preview finds the conflicts before anything is placed, and the answers go to
            // Install in one piece.
            const TInstallPreview preview = folder.Preview(zip, known, callbacks.Cancelled);
            TInstallOutcome outcome;
            if (preview.Cancelled) {
                outcome.End = TChangeEnd::Cancelled;
            } else if (!preview.Error.isEmpty()) {
                outcome.Error = preview.Error;
            } else {
                TInstallDecisions decisions;
                // Targets the player wants to keep are simply not listed in Replace. No question
                // comes up when there are no conflicts.
                for (const QString& target : preview.Conflicts) {
                    if (askConflict(target))
                        decisions.Replace.append(target);
                }
                outcome = folder.Install(zip, known, decisions, callbacks);
            }
            // The ledger travels with the outcome, because the folder record lives and dies on the
            // worker's thread.
            return std::make_pair(outcome, folder.Ledger());
        },
        [this, zip, removeZipAfterwards](const std::pair<TInstallOutcome, TInstalledLedger>& result) {
            const TInstallOutcome& outcome = result.first;
            // A downloaded zip goes whether the install succeeded or not; the player's own is
            // never removed here.
            if (removeZipAfterwards)
                QFile::remove(zip);
            // The remaining releases are dropped too: they come later in the chain because they
            // may need the one that failed.
            if (outcome.End != TChangeEnd::Ok) {
                FPendingInstalls.clear();
                EndJob(outcome.End == TChangeEnd::Cancelled ? tr("Cancelled; the Quake folder is as it was.")
                                                            : outcome.Error);
                return;
            }
            FLedger = result.second;
            QSet<QString> installed;
            for (const TInstalledRelease& done : FLedger.Releases())
                installed.insert(done.Id);
            // The ledger does not list releases that FindInstalled recognised by their files'
            // hashes. Those the model already shows as installed are added, or they would lose
            // their mark with each install.
            for (int row = 0; row < FModel->rowCount(); ++row)
                if (FModel->IsInstalled(FModel->Releases()[row].Id))
                    installed.insert(FModel->Releases()[row].Id);
            FModel->SetInstalled(installed);
            emit ReleasesChanged();
            // Carries on with the next release, or ends the job when none is left. After an
            // unknown zip the list is empty, so this ends it.
            InstallNext();
        });
}

// True only when the player clicks Replace. Keep is the default button and the one with the reject
// role, so Enter, Escape and closing the box all leave the file alone.
bool TCatalogueWindow::AskConflict(const QString& target)
{
    TPlainMessageBox box(QMessageBox::Question, tr("Ostryx catalogue"),
                         tr("\"%1\" exists with other content.").arg(target), QMessageBox::NoButton, this);
    box.setInformativeText(tr("Replace keeps a backup of your file."));
    QPushButton* keep = box.addButton(tr("&Keep mine"), QMessageBox::RejectRole);
    box.addButton(tr("&Replace"), QMessageBox::AcceptRole);
    box.setDefaultButton(keep);
    box.exec();
    return box.clickedButton() && box.clickedButton() != keep;
}

// Takes a release out of the Quake folder by its record. One that was merely recognised by its
// files has no entry in the ledger, so nothing is done for it.
void TCatalogueWindow::UninstallSelected()
{
    const TRelease* release = SelectedRelease();
    if (!release || FBusy || !FLedger.Find(release->Id))
        return;
    // Id and name are copied because the handlers run later and should not depend on the pointer
    // into the catalogue.
    const QString id = release->Id;
    const QString name = NameOf(*release);
    StartJob(tr("Uninstalling %1…").arg(name));
    TJobCallbacks callbacks;
    callbacks.Cancelled = FCancelled.get();
    RunInBackground(
        this,
        [id, stateFolder = FContext.StateFolder, quakeFolder = FContext.QuakeFolder(), callbacks,
         cancelled = FCancelled] {
            TFolderRecord folder = TFolderRecord::Open(stateFolder, quakeFolder);
            const TUninstallOutcome outcome = folder.Uninstall(id, callbacks);
            return std::make_pair(outcome, folder.Ledger());
        },
        [this, name](const std::pair<TUninstallOutcome, TInstalledLedger>& result) {
            const TUninstallOutcome& outcome = result.first;
            if (outcome.End != TChangeEnd::Ok) {
                EndJob(outcome.End == TChangeEnd::Cancelled ? tr("Cancelled.") : outcome.Error);
                return;
            }
            // The new ledger has to be in place before FindInstalled, which marks the releases
            // from it at once and then looks through the folder again.
            FLedger = result.second;
            emit ReleasesChanged();
            FindInstalled();
            EndJob(tr("%1 is uninstalled.").arg(name));
            // Files left behind are told after EndJob, so the window is no longer busy while the
            // box is open.
            QStringList kept;
            for (const QString& path : outcome.KeptChanged)
                kept << tr("%1 (changed since it was installed)").arg(path);
            for (const QString& path : outcome.KeptShared)
                kept << tr("%1 (another release needs it)").arg(path);
            if (!kept.isEmpty())
                ShowPlainBox(this, QMessageBox::Information, tr("Ostryx catalogue"),
                             tr("These files were kept:") + u'\n' + kept.join(u'\n'));
        });
}

// Asks for a map when the release offers several and leaves the start itself to whoever receives
// PlayRequested.
void TCatalogueWindow::PlaySelected()
{
    const TRelease* release = SelectedRelease();
    if (!release || FBusy)
        return;
    const QStringList maps = ReleaseStartMaps(*release);
    // value(0) gives an empty string when the release names no start map, where an index would
    // fail.
    QString map = maps.value(0);
    if (maps.size() > 1) {
        bool accepted = false;
        map = QInputDialog::getItem(this, tr("Play"), tr("Start &map:"), maps, 0, false, &accepted);
        if (!accepted)
            return;
    }
    emit PlayRequested(ReleaseStartArguments(*release), map);
}

void TCatalogueWindow::ChooseZip()
{
    const QString zip =
        QFileDialog::getOpenFileName(this, tr("Install from file"), QString(), tr("Zip archives (*.zip *.ZIP)"));
    // The dialog returns an empty path when it is dismissed.
    if (!zip.isEmpty())
        InstallFromFile(zip);
}

// Hashes the zip on another thread and compares it with the catalogue. A match is installed as
// that release, with its requirements; anything else goes to InstallUnknownZip.
void TCatalogueWindow::InstallFromFile(const QString& zipPath)
{
    // A zip dropped while the catalogue loads (or anything else runs) waits for its turn.
    if (FBusy) {
        // There is one place in the queue: a zip that comes while another waits takes its place.
        // EndJob starts it.
        FQueuedZip = zipPath;
        return;
    }
    if (FContext.QuakeFolder().isEmpty()) {
        ShowPlainBox(this, QMessageBox::Information, tr("Ostryx catalogue"),
                     tr("Name the Quake folder in the main window first."));
        return;
    }
    StartJob(tr("Reading %1…").arg(QFileInfo(zipPath).fileName()));
    RunInBackground(
        this,
        [zipPath] {
            TZipIdentity identity;
            // Both kinds are needed because a release carries one or the other, and which one is
            // not known until it is compared. The exception is turned into text here, since one
            // that left the thread's function would end the program.
            try {
                identity.Sha256 = FileChecksum(zipPath, TChecksumKind::Sha256);
                identity.Md5 = FileChecksum(zipPath, TChecksumKind::Md5);
            } catch (const std::exception& error) {
                identity.Error = QString::fromUtf8(error.what());
            }
            return identity;
        },
        [this, zipPath](const TZipIdentity& identity) {
            if (!identity.Error.isEmpty()) {
                EndJob(identity.Error);
                return;
            }
            for (const TRelease& release : *FReleases) {
                const QByteArray& mine = release.ChecksumKind == TChecksumKind::Sha256 ? identity.Sha256 : identity.Md5;
                if (release.Checksum == mine) {
                    // Ends the reading job before InstallChain starts its own.
                    EndJob(QString());
                    // The release's own dependencies still come from the catalogue.
                    QVector<const TRelease*> chain;
                    for (const QString& id : release.Requires)
                        if (const auto found = FIndexOfId.constFind(id);
                            found != FIndexOfId.constEnd() && !FModel->IsInstalled(id))
                            chain.push_back(&(*FReleases)[*found]);
                    // Last in the chain, because InstallNext gives the player's zip to the last
                    // release.
                    chain.push_back(&release);
                    InstallChain(chain, zipPath);
                    return;
                }
            }
            // The job begun by InstallFromFile is still running here; InstallUnknownZip ends it
            // once the plan is made.
            InstallUnknownZip(zipPath);
        });
}

// Plans by the archive's layout where each file would go, shows that to the player, and installs
// if they agree. The planning runs on another thread and writes nothing.
void TCatalogueWindow::InstallUnknownZip(const QString& zipPath)
{
    const QString quakeFolder = FContext.QuakeFolder();
    RunInBackground(
        this,
        [zipPath, quakeFolder] {
            try {
                const TZipArchive archive(zipPath);
                return PlanUnknownZip(archive, quakeFolder);
            } catch (const std::exception& error) {
                TInstallPlan failed;
                failed.Error = QString::fromUtf8(error.what());
                return failed;
            }
        },
        [this, zipPath](const TInstallPlan& plan) {
            EndJob(QString());
            if (!plan.Error.isEmpty()) {
                ShowPlainBox(this, QMessageBox::Warning, tr("Ostryx catalogue"), plan.Error);
                return;
            }
            // The player sees where every file goes before anything is written.
            QStringList targets;
            for (const TPlacedEntry& entry : plan.Entries)
                targets << entry.Target;
            // The singular in English, as in the saves window; a translation picks its form by the count.
            const int count = int(targets.size());
            // tr fills in %n from count and leaves %1 alone; the file name is put there below, so
            // both forms need a %1.
            const QString question =
                count == 1
                    ? tr("The catalogue does not know %1. Install its %n file by its layout?", nullptr, count)
                    : tr("The catalogue does not know %1. Install its %n files by their layout?", nullptr, count);
            TPlainMessageBox box(QMessageBox::Question, tr("Ostryx catalogue"),
                                 question.arg(QFileInfo(zipPath).fileName()), QMessageBox::Ok | QMessageBox::Cancel,
                                 this);
            box.setDetailedText(targets.join(u'\n'));
            if (box.exec() != QMessageBox::Ok)
                return;
            // Emptied so that InstallNext, which runs after this zip, finds nothing of an earlier
            // chain and ends the job.
            FPendingInstalls.clear();
            FPendingLocalZip.clear();
            StartJob(QString());
            InstallDownloaded(nullptr, zipPath, false);
        });
}
