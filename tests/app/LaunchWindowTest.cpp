// Run and Quake Injector from the window: the checks with their messages and focus, the start in the Quake
// folder, and a window that takes no input while the engine runs.

#include "QuakeFixture.h"
#include "WindowHarness.h"

#include "app/FileNameEdit.h"
#include "app/SortedListBox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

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

    QString FStartDirectory;
};

TEST_F(Launching, RunStartsTheEngineInTheQuakeFolderWithTheShownLine)
{
    QTemporaryDir engines;
    const QString engine = engines.path() + "/myquake";   // outside every place the lookup searches
    WriteFakeEngine(engine);
    TMain& w = OpenWindow();
    w.fnEngine->Edit()->setText(engine);
    w.fnQuakeDir->Edit()->setText(Quake);
    ClickButton(w.btRefresh);
    PressKey(Qt::Key_A, Qt::AltModifier);
    Type("-nosound  +set x \"a b\"");

    TModalAnswerer answerer;
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(w.edCmdLine->text().left(8), "myquake ");
    EXPECT_EQ(RecordedArguments(engine),
              (QStringList{"-width", QString::number(w.screen()->geometry().width()), "-height",
                           QString::number(w.screen()->geometry().height()), "-bpp", "32", "-nosound", "+set", "x",
                           "a b", "+skill", "1", "+map", "start"}));
    EXPECT_EQ(QDir(RecordedWorkingDirectory(engine)).canonicalPath(), QDir(Quake).canonicalPath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(Quake).canonicalPath());   // not undone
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
        {Quake + "/none", "", "The directory \"" + Quake + "/none\" does not exist. Please give the correct directory path",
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

TEST_F(Launching, ARelativeEngineIsCheckedAgainstTheCurrentDirectoryWhichBecomesTheQuakeFolder)
{
    WriteFakeEngine(Quake + "/relquake");
    TMain& w = OpenWindow();
    w.fnQuakeDir->Edit()->setText(Quake);
    w.fnEngine->Edit()->setText("relquake");
    {
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        EXPECT_EQ(answerer.Texts(),
                  QStringList{"The engine executable was not found. Please select a valid engine executable"});
    }
    QDir::setCurrent(Quake);
    ClickButton(w.btRefresh);
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(RecordedArguments(Quake + "/relquake").last(), "start");
}

TEST_F(Launching, AProgramThatCannotRunIsReportedAfterTheSettingsWereSaved)
{
    WriteEmptyFile(Quake + "/notaprogram");   // exists, but has no execute bit
    TMain& w = OpenWindow();
    w.fnQuakeDir->Edit()->setText(Quake);
    w.fnEngine->Edit()->setText(Quake + "/notaprogram");
    ClickButton(w.btRefresh);
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    ASSERT_EQ(answerer.Shown().size(), 1);
    const QString message = answerer.Texts().first().section('\n', 0, 0);
    EXPECT_TRUE(message.startsWith("Failed to execute \"\"" + Quake + "/notaprogram\" -width")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("+map start\", error code: 13.")) << message.toStdString();
    EXPECT_EQ(answerer.Shown().first().Icon, int(QMessageBox::Critical));
    EXPECT_TRUE(ReadSettingsFile().contains("notaprogram"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Launching, TheWindowTakesNoInputWhileTheEngineRunsAndComesBackAfterwards)
{
    // The engine runs until the test lets it end, after it has tried to close and type into the window.
    const QString engine = Quake + "/waitquake";
    const QString release = Quake + "/release";
    QFile script(engine);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\ni=0\nwhile [ ! -e '%1' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n")
                     .arg(release).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    TMain& w = OpenWindow();
    w.fnEngine->Edit()->setText(engine);
    w.fnQuakeDir->Edit()->setText(Quake);
    ClickButton(w.btRefresh);
    PressKey(Qt::Key_A, Qt::AltModifier);
    bool triedWhileRunning = false;
    QTimer::singleShot(100, [&] {
        w.close();
        QTest::keyClicks(w.edArgs, "typed");
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.btExit->geometry().center());
        triedWhileRunning = true;
        QFile(release).open(QIODevice::WriteOnly);
    });
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(triedWhileRunning);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.edArgs->text(), "");
    EXPECT_EQ(Focused(), w.edArgs);
    Type("x");
    EXPECT_EQ(w.edArgs->text(), "x");
}

TEST_F(Launching, QuakeInjectorFailuresShowTheErrorBox)
{
    WriteEmptyFile(Quake + "/quakeinjector.jar");
    QTemporaryDir emptyPath;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", emptyPath.path().toLocal8Bit());   // no java anywhere
    TMain& w = OpenWindow();
    w.fnQuakeDir->Edit()->setText(Quake);
    ClickButton(w.btRefresh);
    ASSERT_TRUE(w.btQuakeInjector->isVisible());

    for (const QString& folder : {Quake + "/gone", Quake}) {
        w.fnQuakeDir->Edit()->setText(folder);
        TModalAnswerer answerer;
        ClickButton(w.btQuakeInjector);
        ASSERT_EQ(answerer.Shown().size(), 1);
        EXPECT_EQ(answerer.Shown().first().Caption, "Error");
        EXPECT_EQ(answerer.Shown().first().Text, "Failed to launch Quake Injector");
        EXPECT_EQ(answerer.Shown().first().Icon, int(QMessageBox::Critical));
        EXPECT_EQ(answerer.Shown().first().Buttons, QStringList{"OK"});
        if (folder.endsWith("gone")) {
            EXPECT_EQ(QDir::currentPath(), FStartDirectory);
        }
    }
    qputenv("PATH", oldPath);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
