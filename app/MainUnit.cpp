#include "app/MainUnit.h"

#include "app/AppIcon.h"
#include "app/ErrorGuard.h"
#include "app/ScreenGeometry.h"
#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/InputBlocker.h"
#include "app/widgets/PathOffer.h"
#include "app/widgets/PlainText.h"
#include "discovery/EngineGuess.h"
#include "discovery/QuakeScan.h"
#include "filesystem/FileSystem.h"
#include "launch/EngineEndMessage.h"
#include "launch/EngineLog.h"
#include "launch/EngineStart.h"
#include "launch/ProcessStart.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStringList>
#include <QWindow>

#include <exception>
#include <utility>

namespace {

using TKind = TGameChoice::TKind;

}   // namespace

TMain::TMain(const QString& settingsFile, TInstallationSearch findInstallations, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      FSettingsFile(settingsFile), FFindInstallations(std::move(findInstallations))
{
    setWindowTitle(QStringLiteral("Ostryx"));
    setWindowIcon(OstryxIcon());
    setObjectName(QStringLiteral("Main"));
    CreateControls();
    ArrangeControls();
    SetTabOrder();
    ConnectUserEvents();
    // Titles arrive from the reading thread, for the list lbMaps shows at the time.
    connect(&FMapTitles, &TMapTitleFeed::TitleRead, lbMaps, &TSortedListBox::SetTitle);
    FGivenFilesWait.setInterval(250);
    connect(&FGivenFilesWait, &QTimer::timeout, this, &TMain::OpenWaitingFiles);
    move(549, 198);
    fnQuakeDir->Edit()->setFocus();
    Cfg.SetRootName(QStringLiteral("Configuration"));
    RunAction([this] { FormCreate(); });
}

void TMain::ShowCentred()
{
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect area = primary->availableGeometry();
        const auto placeFrame = [&](const QSize& frame) {
            move(OpeningPosition(primary->virtualGeometry(), primary->availableVirtualGeometry(), frame));
        };
        // Moved before its native window exists, the window is placed by its frame: where the window manager adds
        // the frame only later (X11), the title bar goes to the point, not the client area below it. Until the frame
        // is known, a title bar of two lines of text is allowed for.
        FitWindow(area.height() - 2 * fontMetrics().height());
        placeFrame(size());
        // Where the frame's margins are known as soon as the native window exists (Windows), the window is fitted
        // and placed again with the whole frame.
        winId();
        const QMargins margins = windowHandle()->frameMargins();
        if (!margins.isNull()) {
            FitWindow(area.height() - margins.top() - margins.bottom());
            placeFrame(size().grownBy(margins));
        }
    }
    show();
    fnQuakeDir->Edit()->setFocus();
}

void TMain::ComeToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TMain::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMain::closeEvent(QCloseEvent* event)
{
    // A settings file that cannot be written is reported, and the window closes all the same: keeping it open
    // would only ask the player to fail again.
    RunAction([this] { FormClose(); });
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------
// Creation, closing and the settings.

void TMain::FormCreate()
{
    QDir().mkpath(QFileInfo(FSettingsFile).path());
    FFirstStart = !FileExists(FSettingsFile);
    Cfg.SetFilename(FSettingsFile);
    LoadSettings();
}

void TMain::FormClose()
{
    SaveSettings();
    WriteSettingsNow();
}

void TMain::LoadSettings()
{
    const TLastRun lastRun = ReadLastRun(Cfg);
    TLauncherSettings stored;
    {
        // Every stored value reaches its control before anything is saved.
        const QScopedValueRollback loading(FLoading, true);
        stored = ReadLauncherSettings(Cfg);
        FUsedEngines = ReadUsedEngines(Cfg);
        FGameMemories = ReadGameMemories(Cfg);
        fnQuakeDir->Edit()->setText(stored.QuakeDirectory);
        SetFieldText(fnEngine->Edit(), stored.EngineExecutable);
        SetChecked(cbHipnotic, stored.HipnoticChecked);
        SetChecked(cbRogue, stored.RogueChecked);
        SetChecked(cbBpp, stored.Bpp32Checked);
        SetChecked(cbWindow, stored.WindowChecked);
        {
            const QSignalBlocker blocker(cmbMode);
            cmbMode->setEditText(stored.Mode);
        }
        if (stored.Skill >= -1 && stored.Skill <= 4) {
            const QSignalBlocker blocker(cmbSkill);
            cmbSkill->setCurrentIndex(stored.Skill);
        }
        SetFieldText(edArgs, stored.Arguments);
    }
    if (fnQuakeDir->text().isEmpty())
        OfferInstallations();
    if (!fnQuakeDir->text().isEmpty())
        fnQuakeDirExit();
    SelectLastRun(lastRun, stored);
    UpdateEngineOffer();
}

void TMain::OfferInstallations()
{
    // Only a launcher without a Quake directory looks for one: the search reads other programs' files.
    const QStringList found = FFindInstallations();
    if (found.isEmpty())
        return;
    // Choosing an installation is accepting it, as in the browse dialog.
    OfferFolders(fnQuakeDir->Edit(), found, [this](const QString& chosen) {
        RunAction([&] {
            QString path = chosen;
            fnQuakeDirAcceptDirectory(path);
        });
    });
    // A first start takes the first one as if the player had typed it; LoadSettings then reacts as to a stored
    // folder, which is the reaction to leaving the field. A player who emptied the field is only offered them.
    if (FFirstStart)
        fnQuakeDir->Edit()->setText(found.first());
}

// A save point: the values go into the store at once, the file is written when the action ends (RunAction), so a
// failure there can no longer cut short what the action set off.
void TMain::SaveSettings(const std::optional<TLastRun>& lastRun)
{
    if (FLoading)
        return;
    TLauncherSettings values;
    values.QuakeDirectory = fnQuakeDir->text();
    values.EngineExecutable = fnEngine->text();
    values.HipnoticChecked = cbHipnotic->isChecked();
    values.RogueChecked = cbRogue->isChecked();
    values.Bpp32Checked = cbBpp->isChecked();
    values.WindowChecked = cbWindow->isChecked();
    values.Mode = cmbMode->currentText();
    values.Skill = cmbSkill->currentIndex();
    values.Arguments = edArgs->text();
    StoreLauncherSettings(Cfg, values, lastRun);
    StoreUsedEngines(Cfg, FUsedEngines);
    StoreGameMemories(Cfg, FGameMemories);
    FSaveRequested = true;
}

void TMain::WriteSettingsNow()
{
    FSaveRequested = false;
    Guarded(this, [this] { Cfg.WriteIfChanged(); });
}

// ---------------------------------------------------------------------------------------------------------
// The path fields.

void TMain::CleanPathField(QLineEdit* field)
{
    SetFieldText(field, PathAsPasted(field->text()));
}

void TMain::fnQuakeDirExit()
{
    CleanPathField(fnQuakeDir->Edit());
    const QString quakeDir = fnQuakeDir->text();
    if (FolderExists(quakeDir)) {
        if (fnEngine->text().isEmpty()) {
            const QString guess = GuessEngine(quakeDir);
            if (!guess.isEmpty())
                SetFieldText(fnEngine->Edit(), guess);
        }
        if (lbGames->count() == 0)
            btRefreshClick();
    }
    UpdateCommandLine();
    SaveSettings();
}

void TMain::fnQuakeDirAcceptDirectory(QString& path)
{
    fnQuakeDir->Edit()->setText(path);
    btRefreshClick();
    SaveSettings();
}

void TMain::fnEngineExit()
{
    CleanPathField(fnEngine->Edit());
}

// ---------------------------------------------------------------------------------------------------------
// Choices that only recompose the command line, or recompose it and save.

void TMain::fnEngineChange()
{
    UpdateCommandLine();
}
void TMain::cbModeChange()
{
    UpdateCommandLine();
}
void TMain::cbModeExit()
{
    SaveSettings();
}
void TMain::cbBppChange()
{
    UpdateCommandLine();
}
void TMain::cbSkillChange()
{
    UpdateCommandLine();
}
void TMain::edArgsChange()
{
    UpdateCommandLine();
}
void TMain::edArgsExit()
{
    SaveSettings();
}

void TMain::cbWindowChange()
{
    UpdateCommandLine();
    SaveSettings();
}

void TMain::cbHipnoticChange()
{
    ExcludeOtherExpansions(cbHipnotic);
}
void TMain::cbRogueChange()
{
    ExcludeOtherExpansions(cbRogue);
}
void TMain::cbQuothChange()
{
    ExcludeOtherExpansions(cbQuoth);
}
void TMain::cbNehahraChange()
{
    ExcludeOtherExpansions(cbNehahra);
}

void TMain::ExcludeOtherExpansions(QCheckBox* changed)
{
    // At most one expansion or base mod: ticking one unticks the others, whose own handlers run nested first.
    if (changed->isChecked()) {
        for (const auto& [other, name] : ExpansionBoxes()) {
            if (other != changed && other->isChecked())
                SetChecked(other, false);
        }
    }
    UpdateCommandLine();
    SaveSettings();
}

void TMain::btExitClick()
{
    close();
}

// ---------------------------------------------------------------------------------------------------------
// Games and maps.

void TMain::lbGamesSelectionChange()
{
    if (const TGameChoice* game = lbGames->SelectedItem())
        FillMapList(*game);
}

void TMain::lbMapsSelectionChange()
{
    // Under "(all)" each map starts in its own game, so the boxes follow the map's game as they follow a game.
    const TGameChoice* game = lbGames->SelectedItem();
    const std::uint32_t* map = lbMaps->SelectedItem();
    if (game && map && game->Kind == TKind::All)
        FollowExpansionsOf(GameOfMap(FCatalogue, *map).Kind);
    UpdateCommandLine();
}

void TMain::FillGameList()
{
    SetListRows(lbGames, GameRows(FCatalogue));
    SelectListIndex(lbGames, lbGames->FindRow([](const TGameChoice& game) { return game.Kind == TKind::BaseGame; }));
}

void TMain::SelectLastRun(const TLastRun& lastRun, const TLauncherSettings& stored)
{
    // Only a game and map that the start-up scan found again come back; otherwise its own choice stands. The file
    // keeps the rows' texts.
    if (lastRun.Game.isEmpty())
        return;
    const TGameChoice game = GameOfText(lastRun.Game);
    const int gameRow = lbGames->FindRow([&](const TGameChoice& row) { return row == game; });
    if (gameRow < 0)
        return;
    if (!lastRun.Map.isEmpty() && !MapListHolds(FCatalogue, game, lastRun.Map))
        return;
    SelectListIndex(lbGames, gameRow);
    if (!lastRun.Map.isEmpty())
        SelectListIndex(lbMaps, int(lbMaps->Texts().indexOf(lastRun.Map)));
    // The expansion it ran with, where the game leaves the boxes to the player; a file from before the last run
    // kept it has the boxes as that run saved them.
    if (!FExpansionsForced) {
        SetChecked(cbHipnotic, lastRun.HipnoticChecked.value_or(stored.HipnoticChecked));
        SetChecked(cbRogue, lastRun.RogueChecked.value_or(stored.RogueChecked));
        // A base mod it ran on comes back from the game's own choices.
        if (const TGameMemory* memory = FindGameMemory(FGameMemories, lastRun.Game)) {
            if (memory->Expansion == QLatin1String("quoth") && !cbQuoth->isHidden())
                SetChecked(cbQuoth, true);
            if (memory->Expansion == QLatin1String("nehahra") && !cbNehahra->isHidden())
                SetChecked(cbNehahra, true);
        }
    }
}

void TMain::UpdateExpansionAvailability()
{
    const auto listed = [this](TKind kind) {
        return lbGames->FindRow([kind](const TGameChoice& game) { return game.Kind == kind; }) >= 0;
    };
    cbHipnotic->setEnabled(listed(TKind::Hipnotic));
    cbRogue->setEnabled(listed(TKind::Rogue));
}

void TMain::ReleaseExpansions()
{
    if (!FExpansionsForced)
        return;
    SetChecked(cbHipnotic, false);
    SetChecked(cbRogue, false);
    FExpansionsForced = false;
}

void TMain::FollowExpansionsOf(TKind game)
{
    // The built-in games decide the expansion switches themselves and lock the boxes; any other game hands them
    // back to the player, unticked.
    if (!IsBuiltInGame(game)) {
        UpdateExpansionAvailability();
        ReleaseExpansions();
        return;
    }
    SetChecked(cbHipnotic, game == TKind::Hipnotic);
    SetChecked(cbRogue, game == TKind::Rogue);
    cbHipnotic->setEnabled(false);
    cbRogue->setEnabled(false);
    FExpansionsForced = true;
}

void TMain::FillMapList(const TGameChoice& game)
{
    // Boxes a built-in game locked are released before anything else, even when another built-in game follows.
    UpdateExpansionAvailability();
    ReleaseExpansions();
    TMapRows rows = MapRows(FCatalogue, game);
    const int defaultMap = DefaultMapRow(FCatalogue, rows, game);
    // The list is ready at once; the titles join it as they are read.
    FMapTitles.Start(MapLocations(FCatalogue, rows.Items));
    SetListRows(lbMaps, std::move(rows));
    if (defaultMap >= 0)
        SelectListIndex(lbMaps, defaultMap);
    if (IsBuiltInGame(game.Kind))
        FollowExpansionsOf(game.Kind);
    OfferBaseMods(game);
    UpdateCommandLine();
}

// ---------------------------------------------------------------------------------------------------------
// Scanning the Quake directory.

void TMain::ShowPlainMessage(const QString& text)
{
    TPlainMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ostryx"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PlainMessageBox"));
    box.exec();
}

void TMain::ShowProblem(const QString& text)
{
    TPlainMessageBox box(QMessageBox::Warning, QStringLiteral("Ostryx"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ProblemBox"));
    box.exec();
}

bool TMain::CheckQuakeDirectory()
{
    const QString quakeDir = fnQuakeDir->text();
    if (quakeDir.isEmpty()) {
        ShowPlainMessage(tr("Select the directory where Quake is located"));
        MoveFocus(fnQuakeDir->Edit());
        return false;
    }
    if (!FolderExists(quakeDir)) {
        ShowPlainMessage(
            tr("The directory \"%1\" does not exist. Please give the correct directory path").arg(quakeDir));
        MoveFocus(fnQuakeDir->Edit());
        return false;
    }
    return true;
}

void TMain::btRefreshClick()
{
    if (CheckQuakeDirectory())
        ScanFolder();
}

void TMain::ScanFolder()
{
    const QString quakeDir = fnQuakeDir->text();
    btQuakeInjector->setVisible(QuakeInjectorPresent(quakeDir));
    // The Maps list's rows name maps of the catalogue by their place there: they go with it.
    SetListRows(lbMaps, TMapRows{});
    FCatalogue.Clear();
    const std::vector<TArchiveFailure> failures = WalkQuakeFolder(quakeDir, FCatalogue);
    FScannedFolder = quakeDir;
    UpdateEngineOffer();
    FillGameList();
    // The lists are filled first, so the user sees behind the box what the scan did find.
    if (!failures.empty()) {
        QStringList lines;
        for (const TArchiveFailure& failure : failures)
            lines.push_back(tr("%1: %2").arg(failure.Archive, failure.Message));
        ShowPlainMessage(lines.join(u'\n'));
    }
}

// ---------------------------------------------------------------------------------------------------------
// The command line and launching.

TCommandChoices TMain::WindowChoices() const
{
    TCommandChoices choices{.Engine = fnEngine->text(),
                            .Hipnotic = cbHipnotic->isChecked(),
                            .Rogue = cbRogue->isChecked(),
                            .Quoth = cbQuoth->isChecked(),
                            .Nehahra = cbNehahra->isChecked(),
                            .Mode = cmbMode->currentText(),
                            .Bpp32 = cbBpp->isChecked(),
                            .Window = cbWindow->isChecked(),
                            .Arguments = edArgs->text(),
                            .Skill = cmbSkill->currentIndex()};
    // Engines take device pixels: the full size of the monitor that holds the window's centre.
    const QScreen* monitor = QGuiApplication::screenAt(frameGeometry().center());
    if (!monitor)
        monitor = screen();
    if (monitor) {
        const QSize size = DevicePixelSize(*monitor);
        choices.DesktopWidth = size.width();
        choices.DesktopHeight = size.height();
    }
    return choices;
}

TGameChoice TMain::RowGame() const
{
    // A map starts in its own game, which under "(all)" is not the chosen row's.
    const TGameChoice* chosen = lbGames->SelectedItem();
    const std::uint32_t* map = lbMaps->SelectedItem();
    return map ? GameOfMap(FCatalogue, *map) : chosen ? *chosen : TGameChoice{};
}

TCommandChoices TMain::RowChoices() const
{
    TCommandChoices choices = WindowChoices();
    const TGameChoice game = RowGame();
    const std::uint32_t* map = lbMaps->SelectedItem();
    if (game.Kind == TKind::Folder)
        choices.Game = game.Folder;
    if (map) {
        const TMapInfo info = FCatalogue.Maps()[*map];
        choices.Map = info.Start ? QStringLiteral("start") : info.Map.toString();
    }
    return choices;
}

void TMain::UpdateCommandLine()
{
    // Composed at every change, whatever is selected, so the line always shows what Run starts.
    FCommand = ComposeCommand(RowChoices());
    FollowChoiceInSessions();
    const QSignalBlocker blocker(edCmdLine);
    edCmdLine->setText(FCommand.Shown);
    edCmdLine->setCursorPosition(0);   // a long line shows its start, the engine, not its end
}

void TMain::CopyCommand()
{
    QGuiApplication::clipboard()->setText(ShellCommandLine(EngineStart(FCommand, fnQuakeDir->text())));
}

bool TMain::CheckEngineStart()
{
    // A path pasted and started with Enter is taken as it would be on leaving its field.
    CleanPathField(fnQuakeDir->Edit());
    CleanPathField(fnEngine->Edit());
    if (!CheckQuakeDirectory())
        return false;
    const QString quakeDir = fnQuakeDir->text();
    const QString engine = fnEngine->text();
    if (engine.isEmpty()) {
        ShowPlainMessage(tr("Select an engine executable to use"));
        MoveFocus(fnEngine->Edit());
        return false;
    }
    if (!FileExists(EngineFile(engine, quakeDir))) {
        ShowPlainMessage(tr("The engine executable was not found. Please select a valid engine executable"));
        MoveFocus(fnEngine->Edit());
        return false;
    }
    // The lists must be the folder's that starts: a folder typed and started with Enter is scanned first.
    if (quakeDir != FScannedFolder)
        ScanFolder();
    return true;
}

bool TMain::Refused(const TEngineCommand& command)
{
    if (command.Refusal.isEmpty())
        return false;
    ShowProblem(command.Refusal);
    return true;
}

void TMain::btRunClick()
{
    if (!CheckEngineStart())
        return;
    // A run that cannot start is no run: nothing of it is remembered.
    UpdateCommandLine();
    if (Refused(FCommand))
        return;
    RememberGameChoices();
    RememberEngine();
    SaveSettings(
        TLastRun{lbGames->SelectedText(), lbMaps->SelectedText(), cbHipnotic->isChecked(), cbRogue->isChecked()});
    RunEngine(FCommand, this);
}

void TMain::PlayRelease(const TReleaseStart& start, const QString& map)
{
    if (!CheckEngineStart())
        return;
    // The release's game and map with the window's options; of the record's switches, only those it may pass.
    TCommandChoices choices = WindowChoices();
    choices.Game = start.GameFolder;
    choices.Map = map;
    choices.Hipnotic = start.Arguments.contains(QStringLiteral("-hipnotic"));
    choices.Rogue = start.Arguments.contains(QStringLiteral("-rogue"));
    QStringList passed;
    for (qsizetype i = 0; i < start.Arguments.size(); ++i) {
        const QString& argument = start.Arguments[i];
        if (argument == QLatin1String("-game")) {
            ++i;
        } else if (argument != QLatin1String("-hipnotic") && argument != QLatin1String("-rogue")) {
            passed << argument;
        }
    }
    if (!choices.Arguments.isEmpty())
        passed << choices.Arguments;
    choices.Arguments = passed.join(u' ');
    RunEngine(ComposeCommand(choices), FCatalogueWindow);
}

void TMain::RunEngine(const TEngineCommand& command, QWidget* startedFrom)
{
    if (Refused(command))
        return;
    // Every start, from whichever window, makes the engine one the player has used. What changed is written before
    // the engine starts: a settings file that cannot be written never keeps the player from the game (the failure
    // is shown, and OK goes on to start the engine).
    if (RememberEngine())
        SaveSettings();
    if (FSaveRequested)
        WriteSettingsNow();
    const QString quakeDir = fnQuakeDir->text();
    TEngineLog output;
    TProcessEnd end;
    try {
        const TInputBlocker noInputWhileRunning(startedFrom);
        // The engine runs in the Quake folder; the launcher's own current directory stays, so a relative engine
        // path names the same file at every Run.
        end = ExecuteAndWait(EngineStart(command, quakeDir), &output);
    } catch (const std::exception& error) {
        ShowProblem(QString::fromUtf8(error.what()));
        return;
    }
    // A log that cannot be written is reported, and still the player learns how the engine ended.
    try {
        output.WriteToFile(QFileInfo(FSettingsFile).dir().filePath(QStringLiteral("engine.log")));
    } catch (const std::exception& error) {
        ShowProblem(QString::fromUtf8(error.what()));
    }
    if (const QString message = EngineEndMessage(end, output); !message.isEmpty())
        ShowPlainMessage(message);
}

void TMain::btQuakeInjectorClick()
{
    try {
        const TInputBlocker noInputWhileStarting(this);
        StartQuakeInjector(fnQuakeDir->text());
    } catch (const std::exception& error) {
        TPlainMessageBox box(QMessageBox::Critical, tr("Error"), tr("Failed to launch Quake Injector"), QMessageBox::Ok,
                             this);
        box.setObjectName(QStringLiteral("QuakeInjectorErrorBox"));
        box.setInformativeText(QString::fromUtf8(error.what()));
        box.exec();
    }
}
