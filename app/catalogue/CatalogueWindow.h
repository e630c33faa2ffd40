#pragma once
// The window of the community catalogue: search, the table of releases, a release's details, and the player's
// requests. What the catalogue is and what happens to the Quake folder is the release session's (releases/); the
// window shows it, asks the player what the session needs to know, and shows the job that runs with its progress and
// Cancel.

#include "catalogue/StartCommand.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QUrl>
#include <QVector>

#include <functional>

class QLabel;
class QMimeData;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QTextBrowser;
class TBytesFetch;
class TJobDisplay;
class TReleaseFilterModel;
class TReleaseSession;
class TReleaseTableModel;
struct TRelease;

// What the window needs of the launcher around it.
struct TCatalogueContext {
    QString StateFolder;   // where the records of what is installed and the backups of replaced files live
    QString CacheFile;   // the catalogue's cached document
    QString DownloadFolder;   // where zips wait until they are installed
    std::function<QString()> QuakeFolder;   // the Quake folder the main window names now
    std::function<QUrl()> CatalogueUrl;   // the source the player named, or an empty URL for the built-in one
};

// The first local .zip file among dropped files; empty when there is none.
QString DroppedZip(const QMimeData* data);

class TCatalogueWindow : public QDialog {
    Q_OBJECT
public:
    TCatalogueWindow(TCatalogueContext context, QWidget* parent = nullptr);
    // An install that still runs undoes what it did; the window waits for that.
    ~TCatalogueWindow() override;

    // Shows the window, loading the cached catalogue at once and refreshing it when it is older than a day.
    void ShowCatalogue();
    // Installs a zip the player has: by its release when the catalogue knows it, else by its layout.
    void InstallFromFile(const QString& zipPath);
    // Whether the program may end now: while an install or uninstall runs, the player is asked, and a yes cancels it
    // and waits until the Quake folder is as it was.
    bool MayQuit();

    TReleaseSession& Session() { return *FSession; }

    QLineEdit* edSearch = nullptr;
    QTableView* tvReleases = nullptr;
    QTextBrowser* tbDetails = nullptr;
    QLabel* lbScreenshot = nullptr;
    QPushButton* btInstall = nullptr;
    QPushButton* btUninstall = nullptr;
    QPushButton* btPlay = nullptr;
    QPushButton* btRefreshCatalogue = nullptr;
    QPushButton* btInstallFromFile = nullptr;
    QPushButton* btSource = nullptr;
    TJobDisplay* Status = nullptr;

signals:
    // Files were placed or removed under the Quake folder: the lists must be scanned again.
    void ReleasesChanged();
    // Start the engine for a release's game and map (empty: the game's own start), with the switches its record may
    // pass.
    void PlayRequested(const TReleaseStart& start, const QString& map);
    // The player named another catalogue source (empty: the built-in one).
    void CatalogueUrlChosen(const QString& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction (CatalogueWindow.cpp).
    void CreateControls();
    void ArrangeControls();
    void SizeColumns();
    void FitColumns();
    void FitScreen();
    void ConnectSession();
    const TRelease* SelectedRelease() const;
    void ShowSelected();
    void UpdateButtons();
    void ShowRows();

    // The player's requests and the session's questions (CatalogueRequests.cpp).
    void InstallSelected();
    void UninstallSelected();
    void PlaySelected();
    void ChooseZip();
    void ChooseSource();
    std::optional<QStringList> AskReplace(const QString& name, const QStringList& conflicts);
    bool AskInstallByLayout(const QString& zipName, const QStringList& targets);
    void Tell(const QString& text, const QString& details);

    // The screenshot of the release shown (CatalogueScreenshot.cpp).
    void ShowScreenshot(const TRelease& release);
    void SetScreenshot(const QPixmap& picture, const QString& name);

    const TCatalogueContext FContext;
    QSplitter* FSplitter = nullptr;
    bool FPlaced = false;   // placed on the screen once, when first shown
    QVector<int> FNaturalWidths, FLeastWidths;   // of the columns but the title, which takes what they leave
    bool FFittingColumns = false;
    bool FColumnsSetByPlayer = false;
    TReleaseSession* FSession;
    TReleaseTableModel* FModel;
    TReleaseFilterModel* FFilter;
    QHash<QString, QPixmap> FScreenshots;
    TBytesFetch* FScreenshotFetch = nullptr;
    QString FScreenshotFetchId;   // the release whose screenshot is on its way
};
