#pragma once
// The launcher's one window: its controls, the handlers bound to their events, and the operations they run.
// It is a switchboard: it reads the controls, calls the discovery, launch and settings libraries, and writes
// the results back into the controls.

#include "app/MapTitleFeed.h"
#include "app/UserActionWatch.h"
#include "app/widgets/SortedListBox.h"
#include "catalogue/StartCommand.h"
#include "choices/PlayerChoices.h"
#include "discovery/ListContents.h"
#include "discovery/MapCatalogue.h"
#include "launch/CommandLine.h"
#include "settings/LauncherSettings.h"
#include "settings/PlaySettings.h"
#include "settings/XmlConfig.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TCatalogueWindow;
class TFileNameEdit;
class TPathOffer;
class TSessionsWindow;
struct TSaveFile;

// The two lists, each row standing for what it names: a game, or a map of the catalogue by its position there.
using TGamesListBox = TChoiceListBox<TGameChoice>;
using TMapsListBox = TChoiceListBox<std::uint32_t>;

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
    // installed, a file outside the Quake folder first copied into the chosen game's with the player's consent.
    void OpenGivenFile(const QString& path);

    // Where that window keeps the catalogue, before it is first opened: by default the platform's cache folder
    // (tests: a place of their own).
    void SetCatalogueCache(const QString& cacheFile);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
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

    // Handlers of the event table. Their names are the design's own, which every document of the launcher uses:
    // the handlers of the two combo boxes keep the prefix cb.
    void FormCreate();
    void FormClose();
    void fnQuakeDirAcceptDirectory(QString& path);
    void fnQuakeDirExit();
    void fnEngineChange();
    void fnEngineExit();
    void lbGamesSelectionChange();
    void lbMapsSelectionChange();
    void cbHipnoticChange();
    void cbRogueChange();
    void cbQuothChange();
    void cbNehahraChange();
    void cbModeChange();
    void cbModeExit();
    void cbBppChange();
    void cbWindowChange();
    void cbSkillChange();
    void edArgsChange();
    void edArgsExit();
    void btRefreshClick();
    void btRunClick();
    void btQuakeInjectorClick();
    void btCatalogueClick();
    void btSessionsClick();
    void btExitClick();

    // Operations.
    void LoadSettings();
    void OfferInstallations();
    void SaveSettings(const std::optional<TLastRun>& lastRun = std::nullopt);
    void WriteSettingsNow();
    void SelectLastRun(const TLastRun& lastRun, const TLauncherSettings& stored);
    TCommandChoices WindowChoices() const;
    // The window's choices with the game and map of the chosen rows: what Run starts.
    TCommandChoices RowChoices() const;
    // The game the chosen rows start: under "(all)" the chosen map's own game.
    TGameChoice RowGame() const;
    // The expansion and base-mod boxes with the switch each stands for, without its dash.
    std::array<std::pair<QCheckBox*, QLatin1StringView>, 4> ExpansionBoxes() const;
    void UpdateCommandLine();
    bool CheckEngineStart();
    // Shows why the command must not start, when it carries a refusal; true then.
    bool Refused(const TEngineCommand& command);
    // Starts the engine and waits, unless the command is refused; the window the player started it from is active
    // again afterwards.
    void RunEngine(const TEngineCommand& command, QWidget* startedFrom);
    // The catalogue window and what it asks of this one (MainCatalogue.cpp).
    void OpenCatalogue();
    void PlayRelease(const TReleaseStart& start, const QString& map);
    bool CheckQuakeDirectory();
    void ScanFolder();
    void FillGameList();
    void FillMapList(const TGameChoice& game);
    void UpdateExpansionAvailability();
    void FollowExpansionsOf(TGameChoice::TKind game);
    void ReleaseExpansions();
    void ExcludeOtherExpansions(QCheckBox* changed);
    // Play sessions (MainPlay.cpp): the engines offered, each game's own choices and the base mods it offers.
    void UpdateEngineOffer();
    bool RememberEngine();   // true when the list of engines used changed
    void RememberGameChoices();
    void RecallGameChoices();
    void OfferBaseMods(const TGameChoice& game);
    void CreateShortcutForChoice();
    // The saves and demos window and what it asks (MainSessions.cpp).
    void OpenSessions();
    void FollowChoiceInSessions();
    void LoadSave(const TSaveFile& save);
    void RunSession(const TCommandChoices& choices);
    // The window's choices for a game folder of the Quake folder.
    TCommandChoices ChoicesInGameFolder(const QString& folder) const;
    // Files handed over (MainFiles.cpp).
    void OpenWaitingFiles();
    void OpenFileNow(const QString& path);
    void PlayGivenDemo(const QString& path);
    void PlayGivenMap(const QString& path);
    QString CopyIntoGame(const QString& path, const QString& what, const QString& game, const QString& subfolder);
    void CleanPathField(QLineEdit* field);
    void CopyCommand();
    void ShowPlainMessage(const QString& text);
    void ShowProblem(const QString& text);

    // Changes made by code (MainControls.cpp): each makes the change without a Qt signal and, when the value
    // really changed, runs the control's handler as a plain call, so errors travel up through ordinary frames.
    void SetChecked(QCheckBox* box, bool checked);
    void SetFieldText(QLineEdit* field, const QString& text);
    void SelectListIndex(TSortedListBox* list, int index);
    void ChangeWithoutSignals(QObject* control, bool differs, const std::function<void()>& change);
    template <class TItem>
    void SetListRows(TChoiceListBox<TItem>* list, TListRows<TItem> rows);
    void MoveFocus(QWidget* target);

    // The control-to-handler table and what reads it (MainEvents.cpp): the wiring of the user's signals, the
    // changes made by code and the leave filter. Every handler the user (or the window system) sets off runs
    // through RunAction, which writes the settings once when the outermost handler has ended.
    using THandler = void (TMain::*)();
    struct TControlEvents {
        QWidget* Control;
        THandler Change;   // run when the user changes its value or clicks it, and by the helpers above
        THandler Leave;   // the focus went from it to another control of this window
    };
    void ConnectUserEvents();
    void ConnectUserChange(QWidget* control, THandler change);
    bool RunAction(const std::function<void()>& handler);
    THandler HandlerOf(const QObject* control, THandler TControlEvents::*event) const;
    void RunChangeHandler(const QObject* control);
    void RunLeaveHandler(const QObject* control);

    const QString FSettingsFile;
    const TInstallationSearch FFindInstallations;
    bool FFirstStart = false;   // no settings file existed when the window was created
    TUserActionWatch FUserActions;
    TXmlConfig Cfg;
    TMapCatalogue FCatalogue;
    QString FScannedFolder;   // the Quake folder text the lists came from
    TMapTitleFeed FMapTitles;   // the titles of the maps lbMaps shows
    TEngineCommand FCommand;   // what edCmdLine shows and Run starts
    bool FExpansionsForced = false;
    bool FLoading = false;   // LoadSettings is putting stored values into the controls: nothing is saved
    bool FSaveRequested = false;   // a save point was passed; the outermost handler writes the file
    bool FMovingFocus = false;   // MoveFocus runs the leave handler itself
    std::vector<TControlEvents> FControlEvents;
    TCatalogueWindow* FCatalogueWindow = nullptr;
    TPathOffer* FEngineOffer = nullptr;
    TSessionsWindow* FSessionsWindow = nullptr;
    QStringList FUsedEngines;   // as stored: the engine run last first
    std::vector<TGameMemory> FGameMemories;
    QString FCatalogueCacheFile;
    QStringList FGivenFiles;   // handed over, not opened yet
    QTimer FGivenFilesWait;   // looks again whether the window is free to open them
};
