#include "app/MainUnit.h"

#include "app/AppIcon.h"
#include "app/ErrorGuard.h"
#include "app/ScreenGeometry.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/FolderOffer.h"
#include "app/widgets/InputBlocker.h"
#include "app/widgets/SortedListBox.h"
#include "discovery/EngineGuess.h"
#include "discovery/ListContents.h"
#include "discovery/QuakeScan.h"
#include "filesystem/FileSystem.h"
#include "launch/CommandLine.h"
#include "launch/EngineEndMessage.h"
#include "launch/EngineLog.h"
#include "launch/ProcessStart.h"
#include "settings/LauncherSettings.h"
#include "vocabulary/BuiltInEntries.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStringList>
#include <QWindow>

#include <exception>
#include <utility>

namespace {
using BuiltInEntry::kAll;
using BuiltInEntry::kHipnotic;
using BuiltInEntry::kId1;
using BuiltInEntry::kRogue;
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
    move(549, 198);
    fnQuakeDir->Edit()->setFocus();
    Cfg.SetRootName(QStringLiteral("Configuration"));
    Guarded(this, [this] { FormCreate(); });
}

void TMain::ShowCentred()
{
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const auto placeFrame = [&](const QSize& frame) {
            move(OpeningPosition(primary->virtualGeometry(), primary->availableVirtualGeometry(), frame));
        };
        // Moved before its native window exists, the window is placed by its frame: where the window manager adds
        // the frame only later (X11), the title bar goes to the point, not the client area below it.
        placeFrame(size());
        // Where the frame's margins are known as soon as the native window exists (Windows), the point is taken
        // again with the whole frame.
        winId();
        const QMargins margins = windowHandle()->frameMargins();
        if (!margins.isNull())
            placeFrame(size().grownBy(margins));
    }
    show();
    fnQuakeDir->Edit()->setFocus();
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
    // A failed save keeps the window open; the user may fix the cause and close again.
    if (!Guarded(this, [this] { FormClose(); })) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------
// Creation and closing.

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
}

void TMain::LoadSettings()
{
    const TLastRun lastRun = ReadLastRun(Cfg);
    {
        // Every stored value reaches its control before anything is saved.
        const QScopedValueRollback loading(FLoading, true);
        const TLauncherSettings stored = ReadLauncherSettings(Cfg);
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
    SelectLastRun(lastRun);
}

void TMain::OfferInstallations()
{
    // Only a launcher without a Quake directory looks for one: the search reads other programs' files.
    const QStringList found = FFindInstallations();
    if (found.isEmpty())
        return;
    OfferFolders(fnQuakeDir->Edit(), found);
    // A first start takes the first one as if the player had typed it; LoadSettings then reacts as to a stored
    // folder, which is the reaction to leaving the field. A player who emptied the field is only offered them.
    if (FFirstStart)
        fnQuakeDir->Edit()->setText(found.first());
}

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
    WriteLauncherSettings(Cfg, values, lastRun);
}

// ---------------------------------------------------------------------------------------------------------
// The Quake directory field.

void TMain::fnQuakeDirExit()
{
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

// ---------------------------------------------------------------------------------------------------------
// Choices that only recompose the command line, or recompose it and save.

void TMain::fnEngineChange()
{
    UpdateCommandLine();
}
void TMain::lbMapsSelectionChange()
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
    ExcludeOtherExpansion(cbHipnotic, cbRogue);
}
void TMain::cbRogueChange()
{
    ExcludeOtherExpansion(cbRogue, cbHipnotic);
}

void TMain::ExcludeOtherExpansion(QCheckBox* changed, QCheckBox* other)
{
    // At most one expansion: ticking one unticks the other, whose own handler runs nested first.
    if (changed->isChecked() && other->isChecked())
        SetChecked(other, false);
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
    if (lbGames->SelectedIndex() >= 0)
        FillMapList(lbGames->SelectedText());
}

void TMain::FillGameList()
{
    ClearList(lbGames);
    lbGames->SetTexts(GameListTexts(FCatalogue));
    SelectListIndex(lbGames, lbGames->Lookup(kId1));
}

void TMain::SelectLastRun(const TLastRun& lastRun)
{
    // Only a game and map that the start-up scan found again come back; otherwise its own choice stands.
    const int game = lastRun.Game.isEmpty() ? -1 : int(lbGames->Texts().indexOf(lastRun.Game));
    if (game < 0)
        return;
    const bool hasMap = !lastRun.Map.isEmpty();
    if (hasMap && !MapListTexts(FCatalogue, lastRun.Game).contains(lastRun.Map))
        return;
    SelectListIndex(lbGames, game);
    if (hasMap)
        SelectListIndex(lbMaps, int(lbMaps->Texts().indexOf(lastRun.Map)));
}

void TMain::UpdateExpansionAvailability()
{
    cbHipnotic->setEnabled(lbGames->Lookup(kHipnotic) >= 0);
    cbRogue->setEnabled(lbGames->Lookup(kRogue) >= 0);
}

void TMain::FillMapList(const QString& game)
{
    UpdateExpansionAvailability();
    if (FExpansionsForced) {
        SetChecked(cbHipnotic, false);
        SetChecked(cbRogue, false);
        FExpansionsForced = false;
    }
    ClearList(lbMaps);
    QStringList texts = MapListTexts(FCatalogue, game);
    lbMaps->SetTexts(texts);
    // The list is ready at once; the titles join it as they are read.
    FMapTitles.Start(lbMaps->Texts(), std::move(texts), MapListLocations(FCatalogue, game));
    const int defaultMap = DefaultMapIndex(lbMaps->Texts(), game);
    if (defaultMap >= 0)
        SelectListIndex(lbMaps, defaultMap);

    // The built-in games decide the expansion switches themselves.
    if (game == kId1 || game == kHipnotic || game == kRogue) {
        SetChecked(cbHipnotic, game == kHipnotic);
        SetChecked(cbRogue, game == kRogue);
        cbHipnotic->setEnabled(false);
        cbRogue->setEnabled(false);
        FExpansionsForced = true;
    }
    UpdateCommandLine();
}

// ---------------------------------------------------------------------------------------------------------
// Scanning the Quake directory.

void TMain::ShowPlainMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ostryx"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PlainMessageBox"));
    box.exec();
}

bool TMain::CheckQuakeDirectory()
{
    const QString quakeDir = fnQuakeDir->text();
    if (quakeDir.isEmpty()) {
        ShowPlainMessage(QStringLiteral("Select the directory where Quake is located"));
        MoveFocus(fnQuakeDir->Edit());
        return false;
    }
    if (!FolderExists(quakeDir)) {
        ShowPlainMessage(QStringLiteral("The directory \"%1\" does not exist. Please give the correct directory path")
                             .arg(quakeDir));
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
    FCatalogue.Clear();
    btQuakeInjector->setVisible(QuakeInjectorPresent(quakeDir));
    const std::vector<TArchiveFailure> failures = WalkQuakeFolder(quakeDir, FCatalogue);
    FillGameList();
    // The lists are filled first, so the user sees behind the box what the scan did find.
    if (!failures.empty()) {
        QStringList lines;
        for (const TArchiveFailure& failure : failures)
            lines.push_back(failure.Archive + QStringLiteral(": ") + failure.Message);
        ShowPlainMessage(lines.join(u'\n'));
    }
}

// ---------------------------------------------------------------------------------------------------------
// The command line and launching.

void TMain::UpdateCommandLine()
{
    // Composed at every change, whatever is selected, so the line always shows what Run starts.
    TCommandChoices choices{.Engine = fnEngine->text(),
                            .Hipnotic = cbHipnotic->isChecked(),
                            .Rogue = cbRogue->isChecked(),
                            .Game = lbGames->SelectedText(),
                            .Map = lbMaps->SelectedText(),
                            .Mode = cmbMode->currentText(),
                            .Bpp32 = cbBpp->isChecked(),
                            .Window = cbWindow->isChecked(),
                            .Arguments = edArgs->text(),
                            .Skill = cmbSkill->currentIndex()};
    // An entry of the "(all)" list starts its map in its own game.
    if (choices.Game == kAll && !choices.Map.isEmpty()) {
        if (const std::optional<TGameAndMap> entry = GameAndMapOfAllEntry(FCatalogue, choices.Map)) {
            choices.Game = entry->Game;
            choices.Map = entry->Map;
        }
    }
    // Engines take device pixels: the full size of the monitor that holds the window's centre.
    const QScreen* monitor = QGuiApplication::screenAt(frameGeometry().center());
    if (!monitor)
        monitor = screen();
    if (monitor) {
        const QSize size = DevicePixelSize(*monitor);
        choices.DesktopWidth = size.width();
        choices.DesktopHeight = size.height();
    }
    const QSignalBlocker blocker(edCmdLine);
    edCmdLine->setText(ComposeCommandLine(choices));
    edCmdLine->setCursorPosition(0);   // a long line shows its start, the engine, not its end
}

void TMain::btRunClick()
{
    if (!CheckQuakeDirectory())
        return;
    const QString engine = fnEngine->text();
    if (engine.isEmpty()) {
        ShowPlainMessage(QStringLiteral("Select an engine executable to use"));
        MoveFocus(fnEngine->Edit());
        return;
    }
    if (!FileExists(engine)) {
        ShowPlainMessage(
            QStringLiteral("The engine executable was not found. Please select a valid engine executable"));
        MoveFocus(fnEngine->Edit());
        return;
    }
    // A settings file that cannot be written never keeps the player from the game: the failure is shown, and OK
    // goes on to start the engine.
    Guarded(this, [this] { SaveSettings(TLastRun{lbGames->SelectedText(), lbMaps->SelectedText()}); });
    UpdateCommandLine();
    const TProgramAndArguments start = SplitCommandLine(edCmdLine->text(), EngineFileName(engine));
    TEngineLog output;
    TProcessEnd end;
    {
        const TInputBlocker noInputWhileRunning(this);
        // The engine runs in the Quake folder; the launcher's own current directory stays, so a relative engine
        // path names the same file at every Run. The engine's full path is what the system is handed when no lookup
        // finds it.
        end = ExecuteAndWait(start.Program, start.Arguments, fnQuakeDir->text(), QFileInfo(engine).absoluteFilePath(),
                             &output);
    }
    // A log that cannot be written is reported, and still the player learns how the engine ended.
    Guarded(this, [&] { output.WriteToFile(QFileInfo(FSettingsFile).dir().filePath(QStringLiteral("engine.log"))); });
    if (const QString message = EngineEndMessage(end, output); !message.isEmpty())
        ShowPlainMessage(message);
}

void TMain::btQuakeInjectorClick()
{
    try {
        const TInputBlocker noInputWhileStarting(this);
        StartQuakeInjector(fnQuakeDir->text());
    } catch (const std::exception&) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                        QStringLiteral("Failed to launch Quake Injector"), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("QuakeInjectorErrorBox"));
        box.exec();
    }
}
