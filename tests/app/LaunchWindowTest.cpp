// Run and Quake Injector from the window: the checks with their messages and focus, the start in the Quake
// folder while the launcher's own current directory stays, and a window that takes no input while the engine
// runs and is active again afterwards. The fake engine is the stand-in engine on every platform.

#include "QuakeFixture.h"
#include "WindowHarness.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"
#include "tests/QStringPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// The error a start reports for an existing file that is no program it can run.
#ifdef Q_OS_WIN
constexpr int NotAProgramError = 193;   // ERROR_BAD_EXE_FORMAT
#else
constexpr int NotAProgramError = 13;   // EACCES: the file has no execute bit
#endif

class Launching : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        FStartDirectory = QDir::currentPath();
        MakeStandardQuake(Quake);
    }
    void TearDown() override
    {
        TQuakeWindowTest::TearDown();
        QDir::setCurrent(FStartDirectory);
    }

    // What the Quake Injector button shows when the tool cannot start.
    void ExpectQuakeInjectorErrorBox()
    {
        TModalAnswerer answerer;
        ClickButton(FWindow->btQuakeInjector);
        ASSERT_EQ(answerer.Shown().size(), 1);
        EXPECT_EQ(answerer.Shown().first().Caption, "Error");
        EXPECT_EQ(answerer.Shown().first().Text, "Failed to launch Quake Injector");
        EXPECT_FALSE(answerer.Shown().first().Detail.isEmpty()) << "the reason, below";
        EXPECT_EQ(answerer.Shown().first().Icon, int(QMessageBox::Critical));
        EXPECT_EQ(answerer.Shown().first().Buttons, QStringList{"OK"});
        EXPECT_TRUE(FWindow->isVisible());
    }

    QString FStartDirectory;
};

TEST_F(Launching, RunStartsTheEngineInTheQuakeFolderWithTheShownLine)
{
    QTemporaryDir engines;
    const QString engine = WriteFakeEngine(engines.path() + "/myquake");   // outside every place the lookup searches
    TMain& w = OpenWindowOnQuake(engine);
    PressKey(Qt::Key_A, Qt::AltModifier);
    Type("-nosound  +set x \"a b\"");

    TModalAnswerer answerer;
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_TRUE(w.edCmdLine->text().startsWith(QFileInfo(engine).fileName() + " "))
        << w.edCmdLine->text().toStdString();
    EXPECT_EQ(RecordedArguments(engine),
              (QStringList{"-width", QString::number(w.screen()->geometry().width()), "-height",
                           QString::number(w.screen()->geometry().height()), "-bpp", "32", "-nosound", "+set", "x",
                           "a b", "+skill", "1", "+map", "start"}));
    EXPECT_EQ(CanonicalPath(RecordedWorkingDirectory(engine)), CanonicalPath(Quake));
    EXPECT_EQ(QDir::currentPath(), FStartDirectory);   // the launcher's own current directory stays
    EXPECT_EQ(Focused(), w.edArgs);
    EXPECT_TRUE(ReadSettingsFile().contains("Arguments=\"-nosound  +set x &quot;a b&quot;\""));
}

TEST_F(Launching, RunChecksTheFolderAndTheEngineBeforeAnything)
{
    TMain& w = OpenWindow();
    const struct {
        QString quakeDir, engine, message;
        QWidget* focus;
    } cases[]{
        {"", "", "Select the directory where Quake is located", w.fnQuakeDir->Edit()},
        {Quake + "/none", "",
         "The directory \"" + Quake + "/none\" does not exist. Please give the correct directory path",
         w.fnQuakeDir->Edit()},
        {Quake, "", "Select an engine executable to use", w.fnEngine->Edit()},
        {Quake, Quake + "/missing", "The engine executable was not found. Please select a valid engine executable",
         w.fnEngine->Edit()},
        {Quake, Quake + "/id1", "The engine executable was not found. Please select a valid engine executable",
         w.fnEngine->Edit()},
    };
    for (const auto& c : cases) {
        w.fnQuakeDir->Edit()->setText(c.quakeDir);
        w.fnEngine->Edit()->setText(c.engine);
        w.btRun->setFocus(Qt::TabFocusReason);
        TModalAnswerer answerer;
        PressKey(Qt::Key_Return);
        ASSERT_EQ(answerer.Shown().size(), 1) << c.message.toStdString();
        EXPECT_EQ(answerer.Shown().first().Text, c.message);
        EXPECT_EQ(answerer.Shown().first().Caption, "Ostryx");
        EXPECT_EQ(answerer.Shown().first().Icon, int(QMessageBox::NoIcon));
        EXPECT_EQ(Focused(), c.focus) << c.message.toStdString();
    }
    EXPECT_EQ(QDir::currentPath(), FStartDirectory);   // nothing started
}

// A relative engine path means a file from the launcher's own current directory, which no Run changes, so the
// same path starts the engine at every Run.
TEST_F(Launching, ARelativeEngineIsTakenFromTheLaunchersCurrentDirectoryAtEveryRun)
{
    QTemporaryDir launcherDirectory;
    const QString engine = WriteFakeEngine(launcherDirectory.path() + "/bin/myquake");
    ASSERT_TRUE(QDir::setCurrent(launcherDirectory.path()));
    const auto leave = qScopeGuard([&] { QDir::setCurrent(FStartDirectory); });   // before the folder goes
    const QString launcherCurrent = QDir::currentPath();
    TMain& w = OpenWindowOnQuake("bin/" + QFileInfo(engine).fileName());
    for (int run = 1; run <= 2; ++run) {
        ForgetRecords(engine);
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        EXPECT_TRUE(answerer.Shown().isEmpty()) << "run " << run << ": " << answerer.Texts().join('|').toStdString();
        EXPECT_TRUE(RecordedArguments(engine).join(' ').endsWith("+map start")) << "run " << run;
        EXPECT_EQ(CanonicalPath(RecordedWorkingDirectory(engine)), CanonicalPath(Quake)) << "run " << run;
        EXPECT_EQ(QDir::currentPath(), launcherCurrent) << "run " << run;
    }
}

TEST_F(Launching, ARelativeEngineBesideTheQuakeFoldersContentStartsFromThere)
{
    // The launcher's current directory holds nothing of the kind; the Quake folder does.
    const QString inSubfolder = WriteFakeEngine(Quake + "/engines/qs2");
    const QString beside = WriteFakeEngine(Quake + "/qs");
    TMain& w = OpenWindowOnQuake();
    for (const QString& engine : {inSubfolder, beside}) {
        const QString relative = QDir::toNativeSeparators(QDir(Quake).relativeFilePath(engine));
        w.fnEngine->Edit()->setText(relative);
        ForgetRecords(engine);
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        EXPECT_TRUE(answerer.Shown().isEmpty())
            << relative.toStdString() << ": " << answerer.Texts().join('|').toStdString();
        EXPECT_EQ(CanonicalPath(RecordedWorkingDirectory(engine)), CanonicalPath(Quake)) << relative.toStdString();
        EXPECT_TRUE(RecordedArguments(engine).join(' ').endsWith("+map start")) << relative.toStdString();
        EXPECT_EQ(QDir::currentPath(), FStartDirectory);
    }
}

TEST_F(Launching, PastedPathsLoseTheQuotesAndBlanksAroundThem)
{
    const QString engine = WriteFakeEngine(Quake + "/glquake");
    TMain& w = OpenWindow();
    // What a file manager's "copy as path" gives, with a blank before and after.
    PressKey(Qt::Key_Q, Qt::AltModifier);
    Type(" \"" + QDir::toNativeSeparators(Quake) + "\" ");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(w.fnQuakeDir->text(), QDir::toNativeSeparators(Quake));
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + QDir::toNativeSeparators(Quake) + "\"").toUtf8()));

    // An engine path pasted with a trailing blank and started with Enter, never left.
    PressKey(Qt::Key_E, Qt::AltModifier);
    w.fnEngine->Edit()->selectAll();
    Type("\"" + engine + "\" ");
    TModalAnswerer answerer;
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(w.fnEngine->text(), engine);
    EXPECT_TRUE(RecordedArguments(engine).join(' ').endsWith("+map start"));
}

TEST_F(Launching, EveryArgumentReachesTheEngineAsComposed)
{
    const QString engine = WriteFakeEngine(Quake + "/glquake");
    // What a shell would read in a folder's name; a double quote would end the name in the engine's console.
    WriteFileBytes(Quake + "/my 'mod' & $HOME/maps/it's here.bsp");
    const QString game = "my 'mod' & $HOME";
    const QString map = "it's here";
    TMain& w = OpenWindowOnQuake(engine);
    ClickListEntry(w.lbGames, game);
    w.edArgs->setText(R"(+set name "Pl\"ayer" -basedir "C:\Quake Dir" +exec a&b|c%PATH%)");
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    const QRect screen = w.screen()->geometry();
    EXPECT_EQ(RecordedArguments(engine),
              (QStringList{"-game", game, "-width", QString::number(screen.width()), "-height",
                           QString::number(screen.height()), "-bpp", "32", "+set", "name", "Pl\"ayer", "-basedir",
                           "C:\\Quake Dir", "+exec", "a&b|c%PATH%", "+skill", "1", "+map", map}));
}

TEST_F(Launching, ArgumentsBeyondTheOldLimitOfAFieldAreKeptWholeAndNeverCut)
{
    const QString engine = WriteFakeEngine(Quake + "/glquake");
    TMain& w = OpenWindowOnQuake(engine);
    const QString value(40000, u'x');
    w.edArgs->setFocus();
    QApplication::clipboard()->setText("+set long " + value);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.edArgs->text().size(), 40010);
    EXPECT_TRUE(w.edCmdLine->text().endsWith(value + " +skill 1 +map start"));
    TModalAnswerer answerer;
    ClickButton(w.btRun);
#ifdef Q_OS_WIN
    // More than Windows passes to a program: refused whole, never started cut short.
    ASSERT_EQ(answerer.Shown().size(), 1);
    EXPECT_EQ(answerer.Texts().first(),
              "The command line is longer than Windows can pass to a program (32,767 characters).");
    EXPECT_TRUE(RecordedArguments(engine).isEmpty());
#else
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(RecordedArguments(engine).mid(6), (QStringList{"+set", "long", value, "+skill", "1", "+map", "start"}));
#endif
}

TEST_F(Launching, TheCommandThatRunsIsCopiedWithTheEnginesFullPath)
{
    const QString engine = WriteFakeEngine(Quake + "/my engine");
    TMain& w = OpenWindowOnQuake(engine);
    w.edArgs->setText(R"(+set name "it's me")");
    w.edCmdLine->setFocus();
    QApplication::clipboard()->clear();
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    // The field keeps showing the engine's file name; the copy names the file that runs.
    EXPECT_TRUE(w.edCmdLine->text().startsWith("\"my engine\"") || w.edCmdLine->text().startsWith("my engine"));
    ASSERT_FALSE(copied.isEmpty());
#ifdef Q_OS_WIN
    EXPECT_TRUE(copied.startsWith("\"" + QDir::toNativeSeparators(engine) + "\" ")) << copied.toStdString();
#else
    // Pasted into a shell in the Quake folder, it starts the engine with what Run would give it.
    QProcess shell;
    shell.setWorkingDirectory(Quake);
    shell.start("/bin/sh", {"-c", copied});
    ASSERT_TRUE(shell.waitForFinished(30000));
    const QStringList fromShell = RecordedArguments(engine);
    ForgetRecords(engine);
    ClickButton(w.btRun);
    EXPECT_EQ(fromShell, RecordedArguments(engine));
    EXPECT_TRUE(fromShell.contains("it's me"));
#endif
}

TEST_F(Launching, AProgramThatCannotRunIsReportedAfterTheSettingsWereSaved)
{
    WriteFileBytes(Quake + "/notaprogram");   // exists, but is no program: no execute bit, no program format
    TMain& w = OpenWindowOnQuake(Quake + "/notaprogram");
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    ASSERT_EQ(answerer.Shown().size(), 1);
    const QString message = answerer.Texts().first().section('\n', 0, 0);
    EXPECT_TRUE(
        message.startsWith("Failed to execute \"\"" + QDir::toNativeSeparators(Quake + "/notaprogram") + "\" -width"))
        << message.toStdString();
    // In words beside the code, and in a box of its own: nothing is at risk that OK or Cancel would decide.
    EXPECT_TRUE(message.contains(QString("+map start\", error code: %1 (").arg(NotAProgramError)))
        << message.toStdString();
    EXPECT_EQ(answerer.Shown().first().Icon, int(QMessageBox::Warning));
    EXPECT_EQ(answerer.Shown().first().Buttons, QStringList{"OK"});
    EXPECT_TRUE(ReadSettingsFile().contains("notaprogram"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Launching, TheWindowTakesNoInputWhileTheEngineRunsAndComesBackAfterwards)
{
    // The engine runs until the test lets it end, after it has tried to close and type into the window and has
    // given the activation to another window, as the engine's own window takes it.
    const QString engine = WriteFakeEngine(Quake + "/waitquake");
    const QString release = Quake + "/release";
    qputenv("OSTRYX_ENGINE_WAIT_FOR", QFile::encodeName(release));
    const auto stopWaiting = qScopeGuard([] { qunsetenv("OSTRYX_ENGINE_WAIT_FOR"); });

    TMain& w = OpenWindowOnQuake(engine);
    PressKey(Qt::Key_A, Qt::AltModifier);
    QWidget elsewhere;
    bool triedWhileRunning = false;
    bool elsewhereWasActive = false;
    QTimer whileRunning;   // dies with the test, so it never fires into a later one
    whileRunning.setSingleShot(true);
    QObject::connect(&whileRunning, &QTimer::timeout, [&] {
        w.close();
        QTest::keyClicks(w.edArgs, "typed");
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.btExit->geometry().center());
        triedWhileRunning = true;
        elsewhere.show();
        elsewhere.activateWindow();
        elsewhereWasActive = QTest::qWaitForWindowActive(&elsewhere);
        QFile(release).open(QIODevice::WriteOnly);
    });
    whileRunning.start(100);
    TModalAnswerer answerer;   // a start that fails shows its box, and the test goes on to fail
    PressKey(Qt::Key_Return);

    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_TRUE(triedWhileRunning);
    EXPECT_TRUE(elsewhereWasActive);
    EXPECT_EQ(QApplication::activeWindow(), &w) << "the window did not take the activation back";
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.edArgs->text(), "");
    EXPECT_EQ(Focused(), w.edArgs);
    Type("x");
    EXPECT_EQ(w.edArgs->text(), "x");
}

TEST_F(Launching, AFailingEngineIsToldWithItsLastLinesAndEveryRunLeavesItsOwnLog)
{
    const QString engine = WriteFakeEngine(Quake + "/myquake");
    TMain& w = OpenWindowOnQuake(engine);
    const QString logPath = QFileInfo(SettingsFile()).dir().filePath("engine.log");
    const auto logLines = [&] {
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).remove('\r').split('\n')
                                             : QStringList{"<no log>"};
    };
    {
        const TEngineBehaviour failing({{"OSTRYX_ENGINE_LINES", "20"}, {"OSTRYX_ENGINE_EXIT_CODE", "3"}});
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        ASSERT_EQ(answerer.Shown().size(), 1);
        EXPECT_EQ(answerer.Shown().first().Text,
                  "The engine ended with exit code 3.\n\nline 6\nline 7\nline 8\nline 9\n"
                  "line 10\nline 11\nline 12\nline 13\nline 14\nline 15\nline 16\n"
                  "line 17\nline 18\nline 19\nline 20");
        EXPECT_EQ(answerer.Shown().first().Caption, "Ostryx");
        EXPECT_EQ(answerer.Shown().first().Icon, int(QMessageBox::NoIcon));
        EXPECT_EQ(answerer.Shown().first().Buttons, QStringList{"OK"});
        EXPECT_EQ(logLines().size(), 21);
        EXPECT_EQ(logLines().value(0), "line 1");
    }
    {
        const TEngineBehaviour succeeding({{"OSTRYX_ENGINE_LINES", "2"}});
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
        EXPECT_EQ(logLines(), (QStringList{"line 1", "line 2", ""})) << "the last run only";
    }
}

TEST_F(Launching, QuakeInjectorInAQuakeFolderThatIsGoneShowsTheErrorBox)
{
    WriteFileBytes(Quake + "/quakeinjector.jar");
    TMain& w = OpenWindowOnQuake();
    ASSERT_TRUE(w.btQuakeInjector->isVisible());

    w.fnQuakeDir->Edit()->setText(Quake + "/gone");
    ExpectQuakeInjectorErrorBox();
    EXPECT_EQ(QDir::currentPath(), FStartDirectory);
}

TEST_F(Launching, QuakeInjectorWithoutJavaShowsTheErrorBox)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows hands the tool to the program associated with .jar files; no java is looked for";
#endif
    WriteFileBytes(Quake + "/quakeinjector.jar");
    QTemporaryDir emptyPath;
    const QByteArray oldPath = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", oldPath); });
    qputenv("PATH", QFile::encodeName(emptyPath.path()));   // no java anywhere
    TMain& w = OpenWindowOnQuake();
    ASSERT_TRUE(w.btQuakeInjector->isVisible());

    ExpectQuakeInjectorErrorBox();
    EXPECT_EQ(QDir::currentPath(), FStartDirectory);
}

}   // namespace
