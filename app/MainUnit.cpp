#include "app/MainUnit.h"

#include "app/AppIcon.h"
#include "app/ScreenGeometry.h"
#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/InputBlocker.h"
#include "app/widgets/PathOffer.h"
#include "app/widgets/PlainText.h"
#include "filesystem/FileSystem.h"
#include "launch/EngineStart.h"
#include "releases/ReleaseSession.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <utility>

namespace {

// The exit status of a program the player ended in the default error box.
constexpr int kEndedByThePlayer = 1;

}   // namespace

TMain::TMain(const QString& settingsFile, TInstallationSearch findInstallations, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      FSettingsFile(settingsFile), FFindInstallations(std::move(findInstallations)), FChoices([this] {
          // Engines take device pixels: the full size of the monitor that holds the window's centre.
          const QScreen* monitor = QGuiApplication::screenAt(frameGeometry().center());
          if (!monitor)
              monitor = screen();
          return monitor ? DevicePixelSize(*monitor) : QSize();
      })
{
    setWindowTitle(QStringLiteral("Ostryx"));
    setWindowIcon(OstryxIcon());
    setObjectName(QStringLiteral("Main"));
    CreateControls();
    ArrangeControls();
    SetTabOrder();
    FBinder = std::make_unique<TChoiceBinder>(this, FChoices, ChoiceControls(), [this] { EndProgram(); });
    FBinder->Bind();
    connect(&FChoices, &TPlayerChoices::Changed, this, &TMain::ChoicesChanged);
    ConnectReactions();
    // Titles arrive from the reading thread, for the list lbMaps shows at the time.
    connect(&FMapTitles, &TMapTitleFeed::TitleRead, lbMaps, &TSortedListBox::SetTitle);
    FGivenFilesWait.setInterval(250);
    connect(&FGivenFilesWait, &QTimer::timeout, this, &TMain::OpenWaitingFiles);
    move(549, 198);
    fnQuakeDir->Edit()->setFocus();
    FBinder->Act([this] { FormCreate(); });
}

// The binder goes first: the controls it watches go with the window after it.
TMain::~TMain()
{
    FBinder.reset();
}

TChoiceControls TMain::ChoiceControls() const
{
    return {fnQuakeDir->Edit(),
            fnEngine->Edit(),
            FEngineOffer,
            lbGames,
            lbMaps,
            {cbHipnotic, cbRogue, cbQuoth, cbNehahra},
            cmbMode,
            cbBpp,
            cbWindow,
            cmbSkill,
            edArgs,
            edCmdLine};
}

void TMain::ConnectReactions()
{
    FBinder->OnLeave(fnQuakeDir->Edit(), [this] { fnQuakeDirExit(); });
    FBinder->OnLeave(fnEngine->Edit(), [this] { fnEngineExit(); });
    FBinder->OnLeave(cmbMode, [this] { cbModeExit(); });
    FBinder->OnLeave(edArgs, [this] { edArgsExit(); });
    FBinder->OnClick(btRefresh, [this] { btRefreshClick(); });
    FBinder->OnClick(btRun, [this] { btRunClick(); });
    FBinder->OnClick(btQuakeInjector, [this] { btQuakeInjectorClick(); });
    FBinder->OnClick(btCatalogue, [this] { btCatalogueClick(); });
    FBinder->OnClick(btSessions, [this] { btSessionsClick(); });
    FBinder->OnClick(btExit, [this] { btExitClick(); });
    // The browse buttons hand over the path the player chose.
    connect(fnQuakeDir, &TFileNameEdit::FolderAccepted, this,
            [this](QString& path) { FBinder->Act([&] { fnQuakeDirAcceptDirectory(path); }); });
    connect(fnEngine, &TFileNameEdit::FileChosen, this,
            [this](const QString& path) { FBinder->Act([&] { FChoices.SetEngine(path); }); });
    connect(fnEngine, &TFileNameEdit::ListRequested, FEngineOffer, &TPathOffer::DropDown);
    // A map is started by a double-click on it, as a release in the catalogue is.
    connect(lbMaps, &QAbstractItemView::doubleClicked, this, [this] { FBinder->Act([this] { btRunClick(); }); });
}

void TMain::ChoicesChanged(TChoiceParts parts)
{
    // The list is ready at once; the titles join it as they are read.
    if (parts & TChoicePart::MapRows)
        FMapTitles.Start(MapLocations(FChoices.Catalogue(), FChoices.Maps().Items));
    if (parts & TChoicePart::Scan)
        btQuakeInjector->setVisible(QuakeInjectorPresent(FChoices.ScannedFolder()));
    if (parts & TChoicePart::Command)
        FollowChoiceInSessions();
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
    // An install or uninstall that runs is the player's to cancel or to let finish.
    if (FCatalogueWindow && !FCatalogueWindow->MayQuit()) {
        event->ignore();
        return;
    }
    // A settings file that cannot be written is reported, and the window closes all the same: keeping it open
    // would only ask the player to fail again.
    FBinder->Act([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TMain::EndProgram()
{
    // Nothing is saved on the way out; what runs is stopped and undone first. The engine is the player's game and
    // runs on, and the other work only reads.
    StopCatalogueWork();
    std::_Exit(kEndedByThePlayer);
}

// ---------------------------------------------------------------------------------------------------------
// Creation and closing.

void TMain::FormCreate()
{
    FChoices.OpenSettings(FSettingsFile);
    FChoices.Load(FChoices.Settings());
    if (FChoices.QuakeDirectory().isEmpty())
        OfferInstallations();
    ShowScan(FChoices.Start());
}

void TMain::FormClose()
{
    FChoices.SavePoint();
    FBinder->WriteSettingsNow();
}

void TMain::OfferInstallations()
{
    // Only a launcher without a Quake directory looks for one: the search reads other programs' files.
    const QStringList found = FFindInstallations();
    if (found.isEmpty())
        return;
    // Choosing an installation is accepting it, as in the browse dialog.
    OfferFolders(fnQuakeDir->Edit(), found, [this](const QString& chosen) {
        FBinder->Act([&] {
            QString path = chosen;
            fnQuakeDirAcceptDirectory(path);
        });
    });
    // A first start takes the first one as if the player had typed it, and the start reacts as to a stored folder.
    // A player who emptied the field is only offered them.
    if (FChoices.FirstStart())
        FChoices.SetQuakeDirectory(found.first());
}

// ---------------------------------------------------------------------------------------------------------
// The path fields and the fields that keep their values when left.

void TMain::fnQuakeDirExit()
{
    ShowScan(FChoices.LeaveQuakeDirectory());
}

void TMain::fnQuakeDirAcceptDirectory(QString& path)
{
    FChoices.SetQuakeDirectory(path);
    btRefreshClick();
    FChoices.SavePoint();
}

void TMain::fnEngineExit()
{
    FChoices.SetEngine(PathAsPasted(FChoices.Engine()));
}

void TMain::cbModeExit()
{
    FChoices.SavePoint();
}

void TMain::edArgsExit()
{
    FChoices.SavePoint();
}

void TMain::btExitClick()
{
    close();
}

// ---------------------------------------------------------------------------------------------------------
// Scanning and the checks before a start.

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

void TMain::ShowScan(const TScanReport& report)
{
    // Shown once the lists are filled, so the player sees behind the boxes what the scan did find.
    if (!report.Repaired.isEmpty())
        ShowPlainMessage(report.Repaired.join(u'\n'));
    if (report.Failures.empty())
        return;
    QStringList lines;
    for (const TArchiveFailure& failure : report.Failures)
        lines.push_back(tr("%1: %2").arg(failure.Archive, failure.Message));
    ShowPlainMessage(lines.join(u'\n'));
}

bool TMain::CheckQuakeDirectory()
{
    if (const std::optional<TChoiceProblem> problem = FChoices.QuakeDirectoryProblem()) {
        ShowPlainMessage(problem->Message);
        FBinder->MoveFocus(fnQuakeDir->Edit());
        return false;
    }
    return true;
}

void TMain::btRefreshClick()
{
    if (CheckQuakeDirectory())
        ShowScan(FChoices.Scan());
}

bool TMain::CheckStart(bool stopWhenChanged)
{
    const TStartCheck check = FChoices.CheckStart();
    if (check.Problem) {
        ShowPlainMessage(check.Problem->Message);
        FBinder->MoveFocus(check.Problem->Field == TChoiceProblem::TField::QuakeDirectory ? fnQuakeDir->Edit()
                                                                                          : fnEngine->Edit());
        return false;
    }
    ShowScan(check.Scanned);
    // The player saw another choice than the scan left: it starts only once seen.
    if (stopWhenChanged && check.ChoiceChanged) {
        ShowPlainMessage(tr("The lists now show the games and maps of \"%1\". Check the choice and start again.")
                             .arg(FChoices.QuakeDirectory()));
        return false;
    }
    return true;
}

bool TMain::Refused(const TEngineCommand& command)
{
    if (command.Refusal.isEmpty())
        return false;
    ShowProblem(command.Refusal);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Run and the engine's run.

void TMain::btRunClick()
{
    if (!CheckStart(true))
        return;
    // A run that cannot start is no run: nothing of it is remembered.
    if (Refused(FChoices.Command()))
        return;
    FChoices.RememberRun();
    RunEngine(FChoices.Command(), this);
}

void TMain::RunEngine(const TEngineCommand& command, QWidget* startedFrom, std::function<void()> afterwards)
{
    if (FEngineRunning || Refused(command))
        return;
    // Every start, from whichever window, makes the engine one the player has used. What changed is written before
    // the engine starts: a settings file that cannot be written never keeps the player from the game (the failure
    // is shown, and OK goes on to start the engine).
    FChoices.RememberEngine();
    FBinder->WriteSettingsNow();
    FEngineRunning = true;
    FNoInputWhileRunning = std::make_unique<TInputBlocker>(startedFrom);
    const QString log = QFileInfo(FSettingsFile).dir().filePath(QStringLiteral("engine.log"));
    // The engine runs in the Quake folder; the launcher's own current directory stays, so a relative engine path
    // names the same file at every Run.
    FEngineRun = RunJob(this, EngineRunJob(EngineStart(command, FChoices.QuakeDirectory()), log),
                        [this, afterwards = std::move(afterwards)](TJobEnd<TEngineRun> end) {
                            FBinder->Act([&] { EngineEnded(std::move(end), afterwards); });
                        });
}

void TMain::EngineEnded(TJobEnd<TEngineRun> end, const std::function<void()>& afterwards)
{
    const auto over = qScopeGuard([this] { FEngineRunning = false; });
    // The window takes input again before it tells how the engine ended.
    FNoInputWhileRunning.reset();
    if (end.Failed()) {
        ShowProblem(end.Reason());
    } else if (end.Done()) {
        const TEngineRun run = end.TakeResult();
        // A log that cannot be written is reported, and still the player learns how the engine ended.
        if (!run.LogFailure.isEmpty())
            ShowProblem(run.LogFailure);
        if (!run.EndMessage.isEmpty())
            ShowPlainMessage(run.EndMessage);
    }
    if (afterwards)
        afterwards();
    FEngineRunning = false;
    // What came while the engine ran is done now, in the order it came.
    if (std::exchange(FRescanAfterRun, false))
        ReleasesChanged();
    OpenWaitingFiles();
}

// ---------------------------------------------------------------------------------------------------------
// What the catalogue window asks of this one, beyond its wiring (MainCatalogue.cpp).

void TMain::ReleasesChanged()
{
    // Files came or went in the Quake folder: the lists the window shows are scanned again, keeping the choice. What
    // ends while the engine runs waits for its end.
    if (FEngineRunning) {
        FRescanAfterRun = true;
        return;
    }
    if (!FChoices.ScannedFolder().isEmpty() && FChoices.ScannedFolder() == FChoices.QuakeDirectory())
        ShowScan(FChoices.Scan());
}

void TMain::PlayRelease(const TReleaseStart& start, const QString& map)
{
    if (!CheckStart(false))
        return;
    RunEngine(ComposeCommand(FChoices.ReleaseChoices(start.GameFolder, start.Arguments, map)), FCatalogueWindow);
}

void TMain::StopCatalogueWork()
{
    // An install still running is cancelled, and waited for until it has undone what it did.
    if (FCatalogueWindow)
        FCatalogueWindow->Session().CancelAndWait();
}

void TMain::btQuakeInjectorClick()
{
    try {
        const TInputBlocker noInputWhileStarting(this);
        StartQuakeInjector(FChoices.QuakeDirectory());
    } catch (const std::exception& error) {
        TPlainMessageBox box(QMessageBox::Critical, tr("Error"), tr("Failed to launch Quake Injector"), QMessageBox::Ok,
                             this);
        box.setObjectName(QStringLiteral("QuakeInjectorErrorBox"));
        box.setInformativeText(QString::fromUtf8(error.what()));
        box.exec();
    }
}
