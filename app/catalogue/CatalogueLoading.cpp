// The catalogue document: the cache read at once, the source fetched when the cache is old or on request, the
// document read off the window's thread, and what of it is installed.

#include "app/catalogue/CatalogueWindow.h"
#include "app/catalogue/ReleaseFilterModel.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "app/widgets/Background.h"
#include "catalogue/CatalogueCache.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueSource.h"
#include "catalogue/ReleaseSearch.h"
#include "download/BytesFetch.h"
#include "download/CatalogueFetch.h"
#include "download/FileDownload.h"
#include "install/FolderRecord.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QTableView>

namespace {

// Screenshots are small pictures; anything larger is not one.
constexpr qint64 ScreenshotMaxBytes = qint64{8} * 1024 * 1024;

// What a read of the document brings back. Releases is null when the document cannot be used.
// Error alone does not say so: after a fetch it may also hold the reason why a good document could
// not be saved.
struct TReadCatalogue {
    std::shared_ptr<const QVector<TRelease>> Releases;
    std::shared_ptr<const TReleaseSearch> Search;
    QString Error;
};

// Parses the document and builds its search index, both slow enough to be kept off the window's
// thread. It touches no window state.
TReadCatalogue ReadInBackground(const QByteArray& document)
{
    TCatalogueReading reading = ReadCatalogue(document);
    if (!reading.Error.isEmpty())
        return {nullptr, nullptr, reading.Error};
    // A document without a single release would only empty the table: the last good one is worth more.
    if (reading.Releases.isEmpty())
        return {nullptr, nullptr, TCatalogueWindow::tr("The catalogue lists no releases.")};
    // The list is const once shared, so the window and background work can read it at the same
    // time without a lock.
    auto releases = std::make_shared<const QVector<TRelease>>(std::move(reading.Releases));
    return {releases, std::make_shared<const TReleaseSearch>(*releases), QString()};
}

// The file's time of last change serves as the date of the catalogue, so a save just now gives the
// present time.
QString CacheDate(const QString& cacheFile)
{
    return QLocale().toString(QFileInfo(cacheFile).lastModified(), QLocale::ShortFormat);
}

}   // namespace

// Brings the window to the front and, as long as it has no releases, loads the catalogue. With a
// filled table, or while a job runs, nothing is loaded.
void TCatalogueWindow::ShowCatalogue()
{
    show();
    raise();
    activateWindow();
    edSearch->setFocus(Qt::OtherFocusReason);
    if (FReleases->isEmpty() && !FBusy)
        LoadCache(true);
}

// Shows the cached catalogue, then fetches a newer one if refreshWhenStale asks for it and the
// cache is missing, old or unreadable. An old cache is still shown, so the player has a table
// during the fetch.
void TCatalogueWindow::LoadCache(bool refreshWhenStale)
{
    const QString cacheFile = FContext.CacheFile;
    // No job is started on this path: FetchCatalogue starts its own and would return at once if
    // FBusy were set.
    if (!QFileInfo::exists(cacheFile)) {
        FFreshness = tr("No catalogue has been fetched yet.");
        if (refreshWhenStale)
            FetchCatalogue();
        return;
    }
    StartJob(tr("Reading the catalogue…"));
    RunInBackground(
        this,
        [cacheFile] {
            QFile file(cacheFile);
            if (!file.open(QIODevice::ReadOnly))
                return TReadCatalogue{nullptr, nullptr,
                                      TCatalogueWindow::tr("The cached catalogue could not be read.")};
            return ReadInBackground(file.readAll());
        },
        [this, cacheFile, refreshWhenStale](const TReadCatalogue& read) {
            const bool fresh = CatalogueCacheIsFresh(cacheFile, QDateTime::currentDateTime());
            FFreshness = fresh ? tr("Catalogue of %1.").arg(CacheDate(cacheFile))
                               : tr("The catalogue is from %1 and may not be fresh.").arg(CacheDate(cacheFile));
            // On failure the table keeps what it had, and the error takes the place of the date in
            // the status.
            if (read.Releases) {
                FFilter->SetSearch(read.Search);
                TakeCatalogue(read.Releases);
            } else {
                FFreshness = read.Error;
            }
            // Must come before the fetch below, which does nothing while a job runs.
            EndJob(FFreshness);
            if (refreshWhenStale && (!fresh || !read.Releases))
                FetchCatalogue();
        });
}

// Fetches, reads, saves and shows the catalogue as one job, which runs on from the network part
// into the background part. Every way out of the handlers calls EndJob once; a cancelled fetch is
// ended by Cancel instead.
void TCatalogueWindow::FetchCatalogue()
{
    if (FBusy)
        return;
    const QUrl chosen = FContext.CatalogueUrl();
    const bool builtIn = IsDefaultSource(chosen);
    StartJob(tr("Fetching the catalogue…"));
    // Kept in a member so that Cancel can reach it; there it is also the sign that the job is
    // still in its network part.
    FCatalogueFetch = new TCatalogueFetch(*FNetwork, this);
    connect(FCatalogueFetch, &TCatalogueFetch::Finished, this,
            [this](bool ok, const QByteArray& document, const QString& error) {
                FCatalogueFetch->deleteLater();
                // From here on Cancel finds no fetch, and the job is ended by the reading below.
                FCatalogueFetch = nullptr;
                if (!ok) {
                    // With a table already shown, the message keeps the date of that catalogue and
                    // adds why it was not refreshed.
                    EndJob(FReleases->isEmpty() ? tr("The catalogue could not be fetched: %1").arg(error)
                                                : tr("%1 It could not be refreshed: %2").arg(FFreshness, error));
                    return;
                }
                const QString cacheFile = FContext.CacheFile;
                RunInBackground(
                    this,
                    [document, cacheFile] {
                        TReadCatalogue read = ReadInBackground(document);
                        // Only a document that reads replaces the last good one.
                        if (read.Releases) {
                            try {
                                // A failed save, on a full disk for example, is noted in Error
                                // beside the releases, so the fetched catalogue is still shown for
                                // this session.
                                SaveCatalogueCache(cacheFile, document);
                            } catch (const std::exception& failure) {
                                read.Error = QString::fromUtf8(failure.what());
                            }
                        }
                        return read;
                    },
                    [this, cacheFile](const TReadCatalogue& read) {
                        // Releases decides, not Error, as the latter may be set for a catalogue
                        // that reads well.
                        if (!read.Releases) {
                            EndJob(
                                tr("The catalogue fetched cannot be used: %1 The last one is kept.").arg(read.Error));
                            return;
                        }
                        // The search index was built from this very list, so the two are always
                        // handed over together.
                        FFilter->SetSearch(read.Search);
                        TakeCatalogue(read.Releases);
                        FFreshness = read.Error.isEmpty()
                                         ? tr("Catalogue of %1.").arg(CacheDate(cacheFile))
                                         : tr("Catalogue fetched now; it could not be kept: %1").arg(read.Error);
                        EndJob(FFreshness);
                    });
            });
    // Only the built-in source falls back on the site's XML document: a source the player named is asked alone.
    FCatalogueFetch->Start(builtIn ? DefaultCatalogueUrl() : chosen, builtIn || IsCatalogueApi(chosen),
                           builtIn ? XmlCatalogueUrl() : QUrl());
}

// Makes a newly read list the current one and refreshes what depends on it: the index by id, the
// table and the installed marks. Pointers to releases of the former list must not be used
// afterwards.
void TCatalogueWindow::TakeCatalogue(std::shared_ptr<const QVector<TRelease>> releases)
{
    FReleases = std::move(releases);
    // Positions are stored, and they fit one list alone, so the index is rebuilt whenever the list
    // changes.
    FIndexOfId.clear();
    for (qsizetype i = 0; i < FReleases->size(); ++i)
        FIndexOfId.insert((*FReleases)[i].Id, i);
    FModel->SetReleases(FReleases);
    // The title takes what the other columns leave.
    for (int column = TReleaseTableModel::AuthorColumn; column < TReleaseTableModel::ColumnCount; ++column)
        tvReleases->resizeColumnToContents(column);
    FindInstalled();
}

// Marks the installed releases in two passes: at once from the ledger in memory, then again when
// the search on another thread is done. It is no job of its own: it neither sets nor tests FBusy.
void TCatalogueWindow::FindInstalled()
{
    QSet<QString> installed;
    for (const TInstalledRelease& release : FLedger.Releases())
        installed.insert(release.Id);
    FModel->SetInstalled(installed);
    UpdateButtons();
    // The Quake folder's record, and the releases placed by other means, found by their files' hashes, which
    // takes a while on a big folder.
    RunInBackground(
        this,
        [releases = FReleases, quakeFolder = FContext.QuakeFolder(), stateFolder = FContext.StateFolder] {
            // Without a Quake folder there is nothing to read, and the empty result clears the
            // marks.
            if (quakeFolder.isEmpty())
                return std::make_pair(TInstalledLedger(), QStringList());
            return std::make_pair(TFolderRecord::Open(stateFolder, quakeFolder).Ledger(),
                                  ReleasesFoundInstalled(*releases, quakeFolder));
        },
        [this, releases = FReleases](const std::pair<TInstalledLedger, QStringList>& found) {
            // Compares which list it is, not its content. As the handler holds the old list, its
            // memory cannot have been reused for a new one, so equal pointers do mean the same
            // catalogue.
            if (releases != FReleases)
                return;   // another catalogue came meanwhile
            FLedger = found.first;
            QSet<QString> installed;
            for (const TInstalledRelease& release : FLedger.Releases())
                installed.insert(release.Id);
            // The set joins both sources; a release known to the ledger and found by its hashes
            // counts once.
            for (const QString& id : found.second)
                installed.insert(id);
            FModel->SetInstalled(installed);
            UpdateButtons();
        });
}

// Asks for the address of the catalogue, passes the choice on and fetches from it. A dismissed
// dialog or an address that is not http or https changes nothing.
void TCatalogueWindow::ChooseSource()
{
    bool accepted = false;
    const QUrl current = FContext.CatalogueUrl();
    const QString text = QInputDialog::getText(
        this, tr("Catalogue source"), tr("Address of the catalogue (JSON or XML); leave it empty for quaddicted.com:"),
        QLineEdit::Normal, current.toString(), &accepted);
    if (!accepted)
        return;
    // fromUserInput adds a scheme where none was typed: http for most names, but ftp for one that
    // starts with "ftp.", which the test below then turns away.
    const QUrl url = QUrl::fromUserInput(text.trimmed());
    if (!text.trimmed().isEmpty() &&
        (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))) {
        lbStatus->setText(tr("\"%1\" is not a web address (http or https).").arg(text.trimmed()));
        return;
    }
    // An empty string stands for the default source. The signal goes out first because
    // FetchCatalogue asks FContext for the address again, so the choice has to be stored by then.
    emit CatalogueUrlChosen(text.trimmed().isEmpty() ? QString() : url.toString());
    FetchCatalogue();
}

// Shows the screenshot of a release, from memory if it was asked for before, otherwise by a fetch
// whose handler shows it.
void TCatalogueWindow::FetchScreenshot(const TRelease& release)
{
    const QString id = release.Id;
    // A null picture in here records that a release has none or that it could not be loaded, which
    // spares asking again whenever the release is selected.
    if (const auto cached = FScreenshots.constFind(id); cached != FScreenshots.constEnd()) {
        if (cached->isNull())
            lbScreenshot->setText(tr("No screenshot"));
        else
            lbScreenshot->setPixmap(
                cached->scaled(lbScreenshot->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    lbScreenshot->setText(tr("Loading the screenshot…"));
    // One screenshot at a time: the one of the release selected last.
    if (FScreenshotFetch && FScreenshotFetchId == id)
        return;
    FScreenshotFetchId = id;
    // Deleted at once rather than later: its connection goes with it, so the handler cannot run
    // for the former release and clear the pointer to the new fetch. Deleting null is harmless.
    delete FScreenshotFetch;
    FScreenshotFetch = new TBytesFetch(*FNetwork, this);
    connect(FScreenshotFetch, &TBytesFetch::Finished, this,
            [this, id](bool ok, const QByteArray& bytes, const QString&) {
                FScreenshotFetch->deleteLater();
                FScreenshotFetch = nullptr;
                QPixmap picture;
                if (ok)
                    picture.loadFromData(bytes);
                // Stored before the selection is looked at, so a picture that arrives late is
                // ready when its release is selected again. A failed fetch stores a null one.
                FScreenshots.insert(id, picture);
                // The selection may have moved on to a release whose picture was already in
                // memory, which leaves this fetch running; its result must not cover that picture.
                const TRelease* shown = SelectedRelease();
                if (!shown || shown->Id != id)
                    return;
                if (picture.isNull())
                    lbScreenshot->setText(tr("No screenshot"));
                else
                    lbScreenshot->setPixmap(
                        picture.scaled(lbScreenshot->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            });
    FScreenshotFetch->Start(release.ScreenshotUrl(ScreenshotFolder(FContext.CatalogueUrl())), ScreenshotMaxBytes);
}
