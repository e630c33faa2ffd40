#pragma once
// The launcher's one window: its controls, the handlers bound to their events, and the operations they run.
// It is a switchboard: it reads the controls, calls the discovery, launch and settings libraries, and writes
// the results back into the controls.

#include "app/MapTitleFeed.h"
#include "app/UserActionWatch.h"
#include "discovery/MapCatalogue.h"
#include "settings/LauncherSettings.h"
#include "settings/XmlConfig.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TFileNameEdit;
class TSortedListBox;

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
    // windows may take when it does not fit there.
    void ShowCentred();

    // Controls, named as the rest of the launcher refers to them.
    QLabel* quakeDirLabel;
    TFileNameEdit* fnQuakeDir;
    QLabel* engineLabel;
    TFileNameEdit* fnEngine;
    QFrame* pathsSeparator;
    QLabel* gamesLabel;
    TSortedListBox* lbGames;
    QLabel* mapsLabel;
    TSortedListBox* lbMaps;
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
    QComboBox* cmbMode;
    QLabel* modeLabel;
    QFrame* expansionsSeparator;
    QCheckBox* cbWindow;
    QCheckBox* cbBpp;
    QLabel* skillLabel;
    QComboBox* cmbSkill;
    QPushButton* btQuakeInjector;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Window construction (MainLayout.cpp).
    void CreateControls();
    void ArrangeControls();
    void SetTabOrder();

    // Handlers of the event table. Their names are the design's own, which every document of the launcher uses:
    // the handlers of the two combo boxes keep the prefix cb.
    void FormCreate();
    void FormClose();
    void fnQuakeDirAcceptDirectory(QString& path);
    void fnQuakeDirExit();
    void fnEngineChange();
    void lbGamesSelectionChange();
    void lbMapsSelectionChange();
    void cbHipnoticChange();
    void cbRogueChange();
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
    void btExitClick();

    // Operations.
    void LoadSettings();
    void OfferInstallations();
    void SaveSettings(const std::optional<TLastRun>& lastRun = std::nullopt);
    void SelectLastRun(const TLastRun& lastRun);
    void UpdateCommandLine();
    bool CheckQuakeDirectory();
    void ScanFolder();
    void FillGameList();
    void FillMapList(const QString& game);
    void UpdateExpansionAvailability();
    void ExcludeOtherExpansion(QCheckBox* changed, QCheckBox* other);
    void ShowPlainMessage(const QString& text);

    // Changes made by code (MainControls.cpp): each makes the change without a Qt signal and, when the value
    // really changed, runs the control's handler as a plain call, so errors travel up through ordinary frames.
    void SetChecked(QCheckBox* box, bool checked);
    void SetFieldText(QLineEdit* field, const QString& text);
    void SelectListIndex(TSortedListBox* list, int index);
    void ChangeWithoutSignals(QObject* control, bool differs, const std::function<void()>& change);
    void ClearList(TSortedListBox* list);
    void MoveFocus(QWidget* target);

    // The control-to-handler table and what reads it (MainEvents.cpp): the wiring of the user's signals, the
    // changes made by code and the leave filter.
    using THandler = void (TMain::*)();
    struct TControlEvents {
        QWidget* Control;
        THandler Change;   // run when the user changes its value or clicks it, and by the helpers above
        THandler Leave;   // the focus went from it to another control of this window
    };
    void ConnectUserEvents();
    void ConnectUserChange(QWidget* control, THandler change);
    THandler HandlerOf(const QObject* control, THandler TControlEvents::*event) const;
    void RunChangeHandler(const QObject* control);
    void RunLeaveHandler(const QObject* control);

    const QString FSettingsFile;
    const TInstallationSearch FFindInstallations;
    bool FFirstStart = false;   // no settings file existed when the window was created
    TUserActionWatch FUserActions;
    TXmlConfig Cfg;
    TMapCatalogue FCatalogue;
    TMapTitleFeed FMapTitles;   // the titles of the maps lbMaps shows
    bool FExpansionsForced = false;
    bool FLoading = false;   // LoadSettings is putting stored values into the controls: nothing is saved
    bool FMovingFocus = false;   // MoveFocus runs the leave handler itself
    std::vector<TControlEvents> FControlEvents;
};
