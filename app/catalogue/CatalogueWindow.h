#pragma once
// The window of the community catalogue: search, the table of releases, a release's details, and the jobs that
// fetch the catalogue and install, uninstall and start releases. Long work runs in the background; the window
// shows its progress and can cancel it.

#include "catalogue/Release.h"
#include "catalogue/StartCommand.h"
#include "install/InstalledLedger.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QMimeData;
class QLineEdit;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTableView;
class QTextBrowser;
class TBytesFetch;
class TCatalogueFetch;
class TFileDownload;
class TReleaseFilterModel;
class TReleaseSearch;
class TReleaseTableModel;

// What the window needs of the launcher around it.
struct TCatalogueContext {
    QString StateFolder;   // where installed.json and the backups of replaced files live
    QString CacheFile;   // the catalogue's cached document
    QString DownloadFolder;   // where zips wait until they are installed
    std::function<QString()> QuakeFolder;   // the Quake folder the main window names now
    std::function<QUrl()> CatalogueUrl;   // the source the player named, or an empty URL for the built-in one
};

// The first local .zip file among dropped files; empty when there is none.
QString DroppedZip(const QMimeData* data);
// Whether the Quake folder holds the game folder, in any letter case.
bool GameFolderPresent(const QString& quakeFolder, const QString& folder);

class TCatalogueWindow : public QDialog {
    Q_OBJECT
public:
    TCatalogueWindow(TCatalogueContext context, QWidget* parent = nullptr);
    ~TCatalogueWindow() override;

    // Shows the window, loading the cached catalogue at once and refreshing it when it is older than a day.
    void ShowCatalogue();
    // Installs a zip the player has: by its release when the catalogue knows it, else by its layout.
    void InstallFromFile(const QString& zipPath);

    QLineEdit* edSearch;
    QTableView* tvReleases;
    QTextBrowser* tbDetails;
    QLabel* lbScreenshot;
    QPushButton* btInstall;
    QPushButton* btUninstall;
    QPushButton* btPlay;
    QPushButton* btRefreshCatalogue;
    QPushButton* btInstallFromFile;
    QPushButton* btSource;
    QLabel* lbStatus;
    QProgressBar* pbProgress;
    QPushButton* btCancel;

signals:
    // Files were placed or removed under the Quake folder: the lists must be scanned again.
    void ReleasesChanged();
    // Start the engine for a release's game and map, with the switches its record may pass.
    void PlayRequested(const TReleaseStart& start, const QString& map);
    // The player named another catalogue source (empty: the built-in one).
    void CatalogueUrlChosen(const QString& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction (CatalogueWindow.cpp).
    void CreateControls();
    void ArrangeControls();
    const TRelease* SelectedRelease() const;
    void ShowSelected();
    void UpdateButtons();

    // The catalogue and what is installed (CatalogueLoading.cpp).
    void LoadCache(bool refreshWhenStale);
    void FetchCatalogue();
    void TakeCatalogue(std::shared_ptr<const QVector<TRelease>> releases);
    void FindInstalled();
    void ChooseSource();
    void FetchScreenshot(const TRelease& release);

    // Jobs (CatalogueInstall.cpp).
    void InstallSelected();
    void InstallChain(QVector<const TRelease*> chain, const QString& localZip);
    void InstallNext();
    void InstallDownloaded(const TRelease* release, const QString& zip, bool removeZipAfterwards);
    void UninstallSelected();
    void PlaySelected();
    void ChooseZip();
    void InstallUnknownZip(const QString& zipPath);
    // True when the player chooses to replace the file at target.
    bool AskConflict(const QString& target);
    void StartJob(const QString& what);
    void EndJob(const QString& status);
    void ShowProgress(qint64 done, qint64 total);
    void Cancel();

    const TCatalogueContext FContext;
    QNetworkAccessManager* FNetwork;
    TReleaseTableModel* FModel;
    TReleaseFilterModel* FFilter;
    std::shared_ptr<const QVector<TRelease>> FReleases;
    QHash<QString, qsizetype> FIndexOfId;
    TInstalledLedger FLedger;   // what is installed in the Quake folder, as its record said last
    QHash<QString, QPixmap> FScreenshots;
    TCatalogueFetch* FCatalogueFetch = nullptr;
    TFileDownload* FDownload = nullptr;
    TBytesFetch* FScreenshotFetch = nullptr;
    QString FScreenshotFetchId;   // the release whose screenshot is on its way
    std::shared_ptr<std::atomic<bool>> FCancelled;
    QVector<const TRelease*> FPendingInstalls;   // the rest of an install's chain, its dependencies first
    QString FPendingLocalZip;   // the player's own zip of the chain's last release
    QString FQueuedZip;   // a zip to install from once the job that runs has ended
    QElapsedTimer FJobClock;
    bool FBusy = false;
    QString FFreshness;   // the line the status shows when no job runs
};
