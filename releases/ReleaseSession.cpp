// The session's state and the requests that bring the catalogue and read what is installed; the requests that change
// the Quake folder are in SessionInstall.cpp.

#include "releases/ReleaseSession.h"

#include "catalogue/CatalogueCache.h"
#include "releases/CatalogueJobs.h"
#include "releases/InstallJobs.h"
#include "releases/LedgerReleases.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <utility>

namespace {

// A catalogue of no releases, searched like any other, until one is read.
std::shared_ptr<const TCatalogueData> NoCatalogue()
{
    // FCatalogue starts with this and is not null, so Find, CatalogueSearch and HasCatalogue use
    // it without a check.
    auto none = std::make_shared<TCatalogueData>();
    none->Search = std::make_unique<const TReleaseSearch>(none->Releases);
    return none;
}

QString CacheDate(const QString& cacheFile)
{
    return QLocale().toString(QFileInfo(cacheFile).lastModified(), QLocale::ShortFormat);
}

}   // namespace

TReleaseSession::TReleaseSession(TSessionPlaces places, std::function<QString()> quakeFolder,
                                 std::function<QUrl()> source, QObject* parent)
    : QObject(parent), FPlaces(std::move(places)), FQuakeFolder(std::move(quakeFolder)), FSource(std::move(source)),
      FCatalogue(NoCatalogue()), FLedgerSearch(std::make_shared<const TReleaseSearch>(QVector<TRelease>())),
      FRows(std::make_shared<const QVector<TRelease>>())
{
}

TReleaseSession::~TReleaseSession()
{
    // The callbacks of a running job use this object, so its work has to be over before the
    // members go.
    CancelAndWait();
}

std::shared_ptr<const TReleaseSearch> TReleaseSession::CatalogueSearch() const
{
    // The pointer returned leads to the search but shares ownership of the whole catalogue, so a
    // caller can go on searching after TakeCatalogue has put another in place.
    return std::shared_ptr<const TReleaseSearch>(FCatalogue, FCatalogue->Search.get());
}

const TRelease* TReleaseSession::Find(const QString& id) const
{
    // The pointer returned leads into the session's own lists: a new catalogue or a rebuilt ledger
    // list ends its life, so keep the Id rather than the pointer across requests.
    if (const auto found = FCatalogue->IndexOfId.constFind(id); found != FCatalogue->IndexOfId.constEnd())
        return &FCatalogue->Releases[*found];
    for (const TRelease& release : FLedgerReleases) {
        if (release.Id == id)
            return &release;
    }
    return nullptr;
}

bool TReleaseSession::IsInstalled(const QString& id) const
{
    return IsRecorded(id) || FInPlace.contains(id);
}

bool TReleaseSession::IsRecorded(const QString& id) const
{
    return FRecord && FRecord->Ledger().Find(id);
}

bool TReleaseSession::FolderPresent(const QString& folder) const
{
    const QString quakeFolder = CurrentFolder();
    // QDir takes an empty path for the program's working directory, whose folders would then be
    // looked through.
    if (quakeFolder.isEmpty())
        return false;
    // Folder names of releases ignore letter case, as Quake engines on Windows do.
    return QDir(quakeFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(folder, Qt::CaseInsensitive);
}

void TReleaseSession::Cancel()
{
    if (!Busy())
        return;
    // The flag is for a cancel that comes while no job runs, as when a question is open: RunStep
    // then sees it and hands the next step a cancelled end instead of starting its job.
    FCancelled = true;
    if (FJob)
        FJob->Cancel();
}

void TReleaseSession::CancelAndWait()
{
    Cancel();
    if (FJob)
        FJob->Wait();
}

bool TReleaseSession::Begin(TRequest request)
{
    // Each request passes here first, which is what keeps two of them from sharing FJob, FRecord
    // and the rows.
    if (Busy())
        return false;
    FRequest = request;
    FCancelled = false;
    return true;
}

void TReleaseSession::End(const QString& status)
{
    // The request is over before a signal goes out, so a slot of RequestEnded finds Busy() false
    // and may start the next one.
    FRequest = TRequest::None;
    FCancelled = false;
    emit RequestEnded(status);
    // What the player is to read comes once the request has ended, so that no box stands in its way.
    for (const auto& [text, details] : std::exchange(FTold, {}))
        emit Told(text, details);
    // One zip is taken for each end of a request, and the end of its install brings the next. The
    // timer lets the caller of End return first; if another request has begun by then, the zip
    // stays in the list until that one ends.
    if (!FWaitingZips.isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (!Busy() && !FWaitingZips.isEmpty())
                InstallFromFile(FWaitingZips.takeFirst());
        });
}

QString TReleaseSession::CurrentFolder() const
{
    // Calling an empty std::function throws, so a session made without one counts as having no
    // folder.
    return FQuakeFolder ? FQuakeFolder() : QString();
}

void TReleaseSession::Open(bool refreshWhenStale)
{
    if (HasCatalogue())
        return FollowQuakeFolder();
    if (!Begin(TRequest::Catalogue))
        return;
    // The status is carried through the record and the search for releases in place, so that the
    // request ends with the sentence about the catalogue.
    const auto thenInstalled = [this](const QString& status) {
        WithRecord([this, status] { FindInPlace([this, status] { End(status); }); });
    };
    const QString cacheFile = FPlaces.CacheFile;
    if (!QFileInfo::exists(cacheFile)) {
        FFreshness = tr("No catalogue has been fetched yet.");
        if (refreshWhenStale)
            FetchStep(thenInstalled);
        else
            thenInstalled(FFreshness);
    } else {
        RunStep(ReadCacheJob(cacheFile), tr("Reading the catalogue…"),
                [this, cacheFile, refreshWhenStale, thenInstalled](TJobEnd<std::shared_ptr<const TCatalogueData>> end) {
                    if (end.Cancelled())
                        return End(tr("Cancelled."));
                    const bool fresh = CatalogueCacheIsFresh(cacheFile, QDateTime::currentDateTime());
                    if (end.Done()) {
                        TakeCatalogue(end.TakeResult());
                        FFreshness =
                            fresh ? tr("Catalogue of %1.").arg(CacheDate(cacheFile))
                                  : tr("The catalogue is from %1 and may not be fresh.").arg(CacheDate(cacheFile));
                    } else {
                        FFreshness = end.Reason();
                    }
                    // A cache that could not be read is fetched again however new its file is.
                    // Without refreshWhenStale an old catalogue is used as it is, and nothing is
                    // fetched.
                    if (refreshWhenStale && (!fresh || !end.Done()))
                        FetchStep(thenInstalled);
                    else
                        thenInstalled(FFreshness);
                });
    }
}

void TReleaseSession::Fetch()
{
    if (!Begin(TRequest::Catalogue))
        return;
    // The record is not opened here; when none is open, FindInPlace goes straight on and the
    // request ends with the fetch's status.
    FetchStep([this](const QString& status) { FindInPlace([this, status] { End(status); }); });
}

void TReleaseSession::FetchStep(std::function<void(const QString& status)> next)
{
    const QString cacheFile = FPlaces.CacheFile;
    RunStep(FetchCatalogueJob(FNetwork, FSource ? FSource() : QUrl(), cacheFile), tr("Fetching the catalogue…"),
            [this, cacheFile, next = std::move(next)](TJobEnd<TFetchedCatalogue> end) {
                // A cancel ends the request at once, while a failed fetch goes on to next, so that
                // what is installed is still read.
                if (end.Cancelled())
                    return End(HasCatalogue() ? tr("Cancelled. %1").arg(FFreshness) : tr("Cancelled."));
                if (end.Failed()) {
                    // The catalogue there is kept; say which one, and why no other came.
                    next(HasCatalogue() ? tr("%1 The catalogue of %2 is kept.").arg(end.Reason(), CacheDate(cacheFile))
                                        : end.Reason());
                    return;
                }
                TFetchedCatalogue fetched = end.TakeResult();
                TakeCatalogue(std::move(fetched.Data));
                // A catalogue that could not be written to the cache is used all the same for this
                // session.
                FFreshness = fetched.CacheError.isEmpty()
                                 ? tr("Catalogue of %1.").arg(CacheDate(cacheFile))
                                 : tr("Catalogue fetched now; it could not be kept: %1").arg(fetched.CacheError);
                next(FFreshness);
            });
}

void TReleaseSession::FollowQuakeFolder()
{
    // A change of folder during a request is not queued here; the next request that goes through
    // WithRecord opens the right record.
    if (Busy() || (FRecord && FRecordFolder == CurrentFolder()))
        return;
    Begin(TRequest::Catalogue);
    WithRecord([this] { FindInPlace([this] { End(FFreshness); }); });
}

void TReleaseSession::WithRecord(std::function<void()> next)
{
    const QString folder = CurrentFolder();
    // The folder is compared as text, so another spelling of the same path opens the record again.
    // In this case next runs before WithRecord returns.
    if (FRecord && FRecordFolder == folder)
        return next();
    // These Ids were found in the folder read before and say nothing about the one named now.
    FInPlace.clear();
    if (folder.isEmpty()) {
        FRecord.reset();
        FRecordFolder.clear();
        UpdateRows();
        emit InstalledChanged();
        return next();
    }
    RunStep(OpenRecordJob(FPlaces.StateFolder, folder), tr("Reading what is installed…"),
            [this, folder, next = std::move(next)](TJobEnd<TFolderRecord> end) {
                if (end.Cancelled())
                    return End(tr("Cancelled."));
                if (end.Failed())
                    return End(end.Reason());
                TFolderRecord record = end.TakeResult();
                // Set only once the record has been read: after a cancel or a failure the texts
                // still differ, and the next request for this folder tries again.
                FRecordFolder = folder;
                QStringList told = record.Recovered();
                // The error of loading goes first, then the repairs; End shows them together in
                // one box.
                if (!record.LoadError().isEmpty())
                    told.prepend(record.LoadError());
                TakeRecord(std::move(record));
                if (!told.isEmpty())
                    FTold.append({told.join(u'\n'), QString()});
                next();
            });
}

void TReleaseSession::TakeRecord(TFolderRecord record)
{
    // The record comes back from each job that opened or changed it, and the rows follow before
    // anyone is told, so slots of InstalledChanged see both up to date.
    FRecord = std::move(record);
    UpdateRows();
    emit InstalledChanged();
}

void TReleaseSession::TakeCatalogue(std::shared_ptr<const TCatalogueData> catalogue)
{
    FCatalogue = std::move(catalogue);
    FLedgerReleases.clear();   // made again against the new catalogue
    // Without rows UpdateRows cannot return early; otherwise a new catalogue with the same
    // ledger-only releases would leave the old rows on show.
    FRows.reset();
    UpdateRows();
}

void TReleaseSession::UpdateRows()
{
    QVector<TRelease> onlyInLedger =
        FRecord ? ReleasesOnlyInLedger(FRecord->Ledger(), FCatalogue->IndexOfId) : QVector<TRelease>();
    const auto sameIds = [&] {
        // Lengths and order count too: X against X, Y is a change. Titles and folders are not
        // compared, only Ids.
        return std::equal(onlyInLedger.cbegin(), onlyInLedger.cend(), FLedgerReleases.cbegin(), FLedgerReleases.cend(),
                          [](const TRelease& a, const TRelease& b) { return a.Id == b.Id; });
    };
    // The rows stay as they are (and the table keeps its selection) unless what they show changed.
    if (FRows && sameIds())
        return;
    FLedgerReleases = std::move(onlyInLedger);
    FLedgerSearch = std::make_shared<const TReleaseSearch>(FLedgerReleases);
    // A new list is made instead of changing the old one, so whoever still holds the earlier
    // Rows() keeps a whole list.
    auto rows = std::make_shared<QVector<TRelease>>(FCatalogue->Releases);
    rows->append(FLedgerReleases);
    FRows = std::move(rows);
    emit RowsChanged();
}

void TReleaseSession::FindInPlace(std::function<void()> next)
{
    const QString folder = FRecord ? FRecord->QuakeFolder() : QString();
    // With no catalogue there are no files to look for, and with no folder nowhere to look; the
    // request goes on without a job.
    if (!HasCatalogue() || folder.isEmpty())
        return next();
    RunStep(FindInPlaceJob(FCatalogue, folder), tr("Looking for releases already in place…"),
            [this, next = std::move(next)](TJobEnd<QStringList> end) {
                if (end.Cancelled())
                    return End(tr("Cancelled."));
                // A search that failed leaves FInPlace as it was and does not stop the request,
                // whose main work is already done.
                if (end.Done()) {
                    const QStringList found = end.TakeResult();
                    FInPlace = QSet<QString>(found.cbegin(), found.cend());
                    emit InstalledChanged();
                }
                next();
            });
}
