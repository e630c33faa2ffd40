#pragma once
// The launcher's one window: its controls, bound to the player's choices (choices/PlayerChoices.h) by the binder
// (app/ChoiceBinder.h), and the reactions that need a window: the boxes it shows, the focus it moves, the engine run
// it waits for without taking input, and the other windows it opens.

#include "app/ChoiceBinder.h"
#include "app/MapTitleFeed.h"
#include "catalogue/StartCommand.h"
#include "choices/PlayerChoices.h"
#include "jobs/Job.h"
#include "launch/EngineRun.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TCatalogueWindow;
class TFileNameEdit;
class TInputBlocker;
class TPathOffer;
class TSessionsWindow;
struct TSaveFile;

class TMain : public QDialog {
    Q_OBJECT
public:
    // Finds the Quake installations of this machine, asked only when the Quake directory starts out empty.
    using TInstallationSearch = std::function<QStringList()>;

    // Creates every control at its initial value, then runs FormCreate with the settings file at settingsFile
    // (the program passes SettingsFilePath(), tests a file of their own); an error there is shown in the default
    // error box and the window is completed with the state reached so far. findInstallations searches the
    // machine's places (tests: places of their own).
    TMain(const QString& settingsFile, TInstallationSearch findInstallations, QWidget* parent = nullptr);
    ~TMain() override;

    // Shows the window for the first time, centred on the rectangle that spans all monitors, or within the area
    // windows may take when it does not fit there; where even that area is too small, the lists give up height so
    // that every control stays on the screen.
    void ShowCentred();
    // Brings the shown window to the front, for a later start of the program that found this one running.
    void ComeToFront();

    // Controls, named as the rest of the launcher refers to them.
    QLabel* quakeDirLabel;
    TFileNameEdit* fnQuakeDir;
    QLabel* engineLabel;
    TFileNameEdit* fnEngine;
    QFrame* pathsSeparator;
    QLabel* gamesLabel;
    TGamesListBox* lbGames;
    QLabel* mapsLabel;
    TMapsListBox* lbMaps;
    QLabel* argsLabel;
    QLineEdit* edArgs;
    QLabel* cmdLineLabel;
    QLineEdit* edCmdLine;
    QPushButton* btRefresh;
    QPushButton* btRun;
    QPushButton* btExit;
    QLabel* optionsLabel;
    QCheckBox* cbHipnotic;
    QCheckBox* cbRogue;
    // The base mods' boxes, shown only for a game that is played on one.
    QCheckBox* cbQuoth;
    QCheckBox* cbNehahra;
    QComboBox* cmbMode;
    QLabel* modeLabel;
    QFrame* expansionsSeparator;
    QCheckBox* cbWindow;
    QCheckBox* cbBpp;
    QLabel* skillLabel;
    QComboBox* cmbSkill;
    QPushButton* btQuakeInjector;
    QPushButton* btCatalogue;
    QPushButton* btSessions;

    // The catalogue window, created when first opened.
    TCatalogueWindow* CatalogueWindow() const { return FCatalogueWindow; }
    // A file handed to the launcher at its start (ostryx FILE): a demo is played, a map started and a release zip
    // installed, a file outside the Quake folder first copied into the chosen game's with the player's consent. A
    // file handed over while the engine runs or a question is open waits until that is over.
    void OpenGivenFile(const QString& path);

    // Where that window keeps the catalogue, before it is first opened: by default the platform's cache folder
    // (tests: a place of their own).
    void SetCatalogueCache(const QString& cacheFile);

    // From a start until the engine has ended and what its end shows is answered.
    bool EngineRunning() const { return FEngineRunning; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Window construction (MainLayout.cpp).
    void CreateControls();
    void ArrangeControls();
    // Gives the window its fixed size: the designed one, larger where the font needs it, and the lists lower where
    // the window would be taller than the height it may take.
    void FitWindow(int availableHeight);
    void SetTabOrder();
    TChoiceControls ChoiceControls() const;
    void ConnectReactions();

    // Reactions to the player. Their names are the design's own, which every document of the launcher uses.
    void FormCreate();
    void FormClose();
    void fnQuakeDirAcceptDirectory(QString& path);
    void fnQuakeDirExit();
    void fnEngineExit();
    void cbModeExit();
    void edArgsExit();
    void btRefreshClick();
    void btRunClick();
    void btQuakeInjectorClick();
    void btCatalogueClick();
    void btSessionsClick();
    void btExitClick();

    // What the model's changes mean beyond the controls the binder keeps.
    void ChoicesChanged(TChoiceParts parts);
    void OfferInstallations();
    bool CheckQuakeDirectory();
    // The checks before any start, shown: a problem with its field focused, the archives a scan could not read.
    // False when nothing may start; a scan that changed the choice stops Run and the sessions' starts
    // (stopWhenChanged) after showing why.
    bool CheckStart(bool stopWhenChanged);
    void ShowScan(const TScanReport& report);
    // Shows why the command must not start, when it carries a refusal; true then.
    bool Refused(const TEngineCommand& command);
    // Starts the engine as a job, unless the command is refused or an engine runs: no window takes input until it
    // has ended, and startedFrom is active again then; how it ended is shown, afterwards runs, and what came
    // meanwhile (a rescan after an install, files handed over) is done.
    void RunEngine(const TEngineCommand& command, QWidget* startedFrom, std::function<void()> afterwards = {});
    void EngineEnded(TJobEnd<TEngineRun> end, const std::function<void()>& afterwards);
    // The Cancel of the default error box: the work still running is cancelled and undone, then the program ends
    // with a failure status, without saving.
    [[noreturn]] void EndProgram();
    // The catalogue window and what it asks of this one (MainCatalogue.cpp).
    void OpenCatalogue();
    void PlayRelease(const TReleaseStart& start, const QString& map);
    void ReleasesChanged();
    void StopCatalogueWork();
    // Play sessions (MainPlay.cpp).
    void CreateShortcutForChoice();
    void CopyCommand();
    // The saves and demos window and what it asks (MainSessions.cpp).
    void OpenSessions();
    void FollowChoiceInSessions();
    void LoadSave(const TSaveFile& save);
    // Starts the chosen rows' game and map with what startWith puts in place of the map.
    void RunSession(const std::function<void(TCommandChoices&)>& startWith);
    // Files handed over (MainFiles.cpp).
    void OpenWaitingFiles();
    void OpenFileNow(const QString& path);
    void PlayGivenDemo(const QString& path);
    void PlayGivenMap(const QString& path);
    QString CopyIntoGame(const QString& path, const QString& what, const QString& game, const QString& subfolder);
    void ShowPlainMessage(const QString& text);
    void ShowProblem(const QString& text);

    const QString FSettingsFile;
    const TInstallationSearch FFindInstallations;
    TPlayerChoices FChoices;
    std::unique_ptr<TChoiceBinder> FBinder;
    TMapTitleFeed FMapTitles;   // the titles of the maps lbMaps shows
    TCatalogueWindow* FCatalogueWindow = nullptr;
    TPathOffer* FEngineOffer = nullptr;
    TSessionsWindow* FSessionsWindow = nullptr;
    QString FCatalogueCacheFile;
    bool FEngineRunning = false;
    QPointer<TJob> FEngineRun;
    std::unique_ptr<TInputBlocker> FNoInputWhileRunning;
    bool FRescanAfterRun = false;   // releases came or went while the engine ran
    QStringList FGivenFiles;   // handed over, not opened yet
    QTimer FGivenFilesWait;   // looks again whether the window is free to open them
};
