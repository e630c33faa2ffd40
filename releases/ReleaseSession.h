#pragma once
// The catalogue as the player works with it in one Quake folder: the releases read, the record of what is installed
// there (its ledger and journal), what is in place by other means, and the player's requests (fetch, install with
// what a release needs, install a zip of one's own, uninstall) carried out as jobs, one request at a time. It knows
// nothing of widgets: the catalogue window shows it and sends it the player's requests, the tests drive it alone.
//
// A request is a chain of jobs; each job's end is applied on this object's thread before the next job starts, so a
// Cancel always reaches the job that runs, and one the player presses while a question is open ends the request at
// the question. docs/catalogue.md tells the order of the steps and what happens after a crash.

#include "catalogue/Release.h"
#include "install/FolderRecord.h"
#include "jobs/Job.h"
#include "releases/CatalogueData.h"
#include "releases/InstallOrder.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

struct TSessionPlaces {
    QString StateFolder;   // beside the settings file: the Quake folders' records and the backups of replaced files
    QString CacheFile;   // the catalogue's cached document
    QString DownloadFolder;   // where zips wait until they are installed
};

// What the session asks the player while a request runs, on its own thread, with no job running meanwhile. A
// question that is not given keeps the player's files and refuses what is not known.
struct TSessionQuestions {
    // Which of the files that exist with other content (conflicts) the release named may replace, keeping backups of
    // them; nothing ends the install.
    std::function<std::optional<QStringList>(const QString& name, const QStringList& conflicts)> Replace;
    // Whether a zip the catalogue does not know goes into the Quake folder by its layout, as these files.
    std::function<bool(const QString& zipName, const QStringList& targets)> InstallByLayout;
};

class TReleaseSession : public QObject {
    Q_OBJECT
public:
    // quakeFolder: the Quake folder the launcher names now, asked at every request; source: the catalogue source the
    // player named, an empty address for the built-in one, asked at every fetch.
    TReleaseSession(TSessionPlaces places, std::function<QString()> quakeFolder, std::function<QUrl()> source,
                    QObject* parent = nullptr);
    // Cancels the request that runs and waits until its work has undone what it did.
    ~TReleaseSession() override;

    void SetQuestions(TSessionQuestions questions) { FQuestions = std::move(questions); }
    QNetworkAccessManager& Network() { return FNetwork; }

    // The releases to show: the catalogue's, then those only the Quake folder's record knows (ReleasesOnlyInLedger),
    // which are never in the search of the catalogue but in a search of their own.
    std::shared_ptr<const QVector<TRelease>> Rows() const { return FRows; }
    std::shared_ptr<const TReleaseSearch> CatalogueSearch() const;
    std::shared_ptr<const TReleaseSearch> LedgerSearch() const { return FLedgerSearch; }
    bool HasCatalogue() const { return !FCatalogue->Releases.isEmpty(); }
    // The row's release by its Id, the catalogue's first; null when neither knows it.
    const TRelease* Find(const QString& id) const;
    bool InCatalogue(const QString& id) const { return FCatalogue->IndexOfId.contains(id); }
    // Installed into the Quake folder: recorded in its ledger, or found in place by its files.
    bool IsInstalled(const QString& id) const;
    // Recorded in the Quake folder's ledger: what Uninstall can take back.
    bool IsRecorded(const QString& id) const;
    // The game folder is in the Quake folder, in any letter case.
    bool FolderPresent(const QString& folder) const;
    // How fresh the catalogue is, for the status line when nothing runs.
    const QString& Freshness() const { return FFreshness; }

    // A request runs (a job, or a question it asks).
    bool Busy() const { return FRequest != TRequest::None; }
    // The request changes the Quake folder: an install or an uninstall.
    bool ChangingFiles() const { return FRequest == TRequest::Install || FRequest == TRequest::Uninstall; }
    bool Uninstalling() const { return FRequest == TRequest::Uninstall; }
    TJob* CurrentJob() const { return FJob; }
    // Ends the request that runs, at its job or at the next step; what it changed is undone.
    void Cancel();
    // Cancel, and wait until no thread works for the request any more.
    void CancelAndWait();

    // Requests; each is refused while another runs (except a zip of the player's, which waits for its turn).
    // The cached catalogue, fetched again when there is none, it cannot be read or it is older than a day and
    // refreshWhenStale; then what is installed in the Quake folder.
    void Open(bool refreshWhenStale);
    // What is installed, read again when the launcher names another Quake folder than the one read last.
    void FollowQuakeFolder();
    void Fetch();
    // What installing the release brings, what is needed first (nothing installed already), and the problems to
    // tell before it starts.
    TInstallOrder PlanInstall(const TRelease& release) const;
    // Installs the chain in its order: each release's zip from the downloads folder when a verified one is there,
    // else downloaded; localZip, when given, is the last release's.
    void Install(const QVector<const TRelease*>& chain, const QString& localZip = QString());
    // A zip of the player's: installed by its record when the catalogue knows its checksum, with what that release
    // needs, else by its layout when the player agrees.
    void InstallFromFile(const QString& zipPath);
    // The installed releases that need the release (by its Id, or the game folder it made), by name.
    QStringList NeededBy(const QString& id) const;
    void Uninstall(const QString& id);

signals:
    // Rows() and the searches were replaced.
    void RowsChanged();
    // What is installed changed.
    void InstalledChanged();
    // Files under the Quake folder were placed or removed: the launcher's lists are to be read again.
    void FilesChanged();
    // A job of a request began; it lives until it has ended.
    void JobStarted(TJob* job, const QString& message);
    // The request ended, with the sentence the status line shows.
    void RequestEnded(const QString& status);
    // Something the player is to read in a box, once the request that found it has ended: files kept or given back,
    // program files left out, repairs after a crash, a record that could not be read whole.
    void Told(const QString& text, const QString& details);

private:
    enum class TRequest { None, Catalogue, Install, Uninstall };
    struct TInstallRun;

    template <class T, class TOnEnd>
    void RunStep(std::unique_ptr<TResultJob<T>> job, const QString& message, TOnEnd onEnd);
    bool Begin(TRequest request);
    void End(const QString& status);
    QString CurrentFolder() const;
    // The record of the Quake folder the launcher names now, opened when it is not the one open; then next().
    void WithRecord(std::function<void()> next);
    void TakeRecord(TFolderRecord record);
    void TakeCatalogue(std::shared_ptr<const TCatalogueData> catalogue);
    void UpdateRows();
    void FindInPlace(std::function<void()> next);
    void FetchStep(std::function<void(const QString& status)> next);
    void InstallNext(const std::shared_ptr<TInstallRun>& run);
    void InstallZip(const std::shared_ptr<TInstallRun>& run, const TRelease* release, const QString& zip,
                    bool downloaded);
    void IdentifyZip(const QString& zipPath);
    void InstallUnknownZip(const QString& zipPath);
    void TellUninstalled(const TUninstallOutcome& outcome);

    const TSessionPlaces FPlaces;
    const std::function<QString()> FQuakeFolder;
    const std::function<QUrl()> FSource;
    QNetworkAccessManager FNetwork;
    TSessionQuestions FQuestions;

    std::shared_ptr<const TCatalogueData> FCatalogue;
    QVector<TRelease> FLedgerReleases;
    std::shared_ptr<const TReleaseSearch> FLedgerSearch;
    std::shared_ptr<const QVector<TRelease>> FRows;
    std::optional<TFolderRecord> FRecord;
    QString FRecordFolder;   // the folder text the record was opened for
    QSet<QString> FInPlace;   // Ids found in place by their files
    QString FFreshness;

    TRequest FRequest = TRequest::None;
    bool FCancelled = false;   // the request that runs was cancelled between two of its jobs
    QPointer<TJob> FJob;
    QStringList FWaitingZips;   // zips of the player's, installed once the request that runs has ended
    QVector<std::pair<QString, QString>> FTold;   // what to tell once the request has ended
};

template <class T, class TOnEnd>
void TReleaseSession::RunStep(std::unique_ptr<TResultJob<T>> job, const QString& message, TOnEnd onEnd)
{
    // A Cancel between two steps ends the request before the next.
    if (FCancelled) {
        onEnd(TJobEnd<T>(JobCancelled()));
        return;
    }
    TResultJob<T>* running = RunJob(this, std::move(job), [this, onEnd = std::move(onEnd)](TJobEnd<T> end) mutable {
        FJob = nullptr;
        onEnd(std::move(end));
    });
    FJob = running;
    emit JobStarted(running, message);
}
