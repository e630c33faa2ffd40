// A demo or map handed to the launcher at its start (ostryx FILE, a double-click): played from the game folder that
// holds it, or copied into the chosen game's folder first, only with the player's consent and never over another
// file.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SessionFiles.h"

#include "app/widgets/SortedListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class GivenFile : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        FEngine = WriteFakeEngine(Quake + "/engine");
    }
    // Opens the file with the answer given to any question, and returns the engine's arguments and what was shown.
    QStringList Open(TMain& w, const QString& path, const QString& answer = "Yes")
    {
        ForgetRecords(FEngine);
        TModalAnswerer answerer(answer);
        w.OpenGivenFile(path);
        WaitForEngine();
        FShown = answerer.Texts();
        return RecordedArguments(FEngine);
    }

    QTemporaryDir FDownloads;
    QString FEngine;
    QStringList FShown;
};

TEST_F(GivenFile, ADemoInAGameFolderPlaysFromThereAndOneOutsideIsCopiedOnlyWithConsent)
{
    WriteFileBytes(Quake + "/mymod/demos/run1.dem", DemoBytes(15, "mymod"));
    const QString outside = FDownloads.filePath("speedrun.dem");
    WriteFileBytes(outside, DemoBytes(15, "e1m1"));
    WriteFileBytes(Quake + "/id1/speedrun.dem", "another demo of that name");
    TMain& w = OpenWindowOnQuake(FEngine);

    const QStringList inGame = Open(w, Quake + "/mymod/demos/run1.dem");
    EXPECT_TRUE(FShown.isEmpty()) << FShown.join('|').toStdString();
    EXPECT_EQ(inGame.mid(0, 2), (QStringList{"-game", "mymod"}));
    EXPECT_EQ(inGame.mid(inGame.size() - 2), (QStringList{"+playdemo", "demos/run1"}));

    // Declined: nothing copied, nothing run.
    EXPECT_TRUE(Open(w, outside, "No").isEmpty());
    EXPECT_FALSE(QFile::exists(Quake + "/id1/speedrun_2.dem"));
    ASSERT_EQ(FShown.size(), 1);
    EXPECT_EQ(FShown.first(), "Copy \"speedrun.dem\" into \"id1\" of the Quake directory to play it?");

    // Accepted: copied under a name no demo of the game has, and played.
    const QStringList played = Open(w, outside);
    EXPECT_EQ(played.mid(played.size() - 2), (QStringList{"+playdemo", "speedrun_2"}));
    EXPECT_EQ(ReadFileBytes(Quake + "/id1/speedrun_2.dem"), ReadFileBytes(outside));
    EXPECT_EQ(ReadFileBytes(Quake + "/id1/speedrun.dem"), "another demo of that name");
}

TEST_F(GivenFile, AMapOutsideIsCopiedIntoTheChosenGamesMapsAndStartedButNeverOverAnother)
{
    const QString outside = FDownloads.filePath("newmap.bsp");
    WriteFileBytes(outside, "BSP2 map");
    TMain& w = OpenWindowOnQuake(FEngine);
    ClickListEntry(w.lbGames, "mymod");

    const QStringList started = Open(w, outside);
    EXPECT_EQ(started.mid(0, 2), (QStringList{"-game", "mymod"}));
    EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", "newmap"}));
    EXPECT_EQ(ReadFileBytes(Quake + "/mymod/maps/newmap.bsp"), "BSP2 map");
    EXPECT_TRUE(w.lbMaps->Texts().contains("newmap")) << "the lists are scanned again";

    WriteFileBytes(outside, "another map");
    EXPECT_TRUE(Open(w, outside).isEmpty());
    EXPECT_EQ(FShown, QStringList{"Another file named \"newmap.bsp\" is in \"" +
                                  QDir::toNativeSeparators("mymod/maps") + "\" already. Rename the file to add it."});
    EXPECT_EQ(ReadFileBytes(Quake + "/mymod/maps/newmap.bsp"), "BSP2 map");
}

TEST_F(GivenFile, AFileHandedOverWhileTheEngineRunsWaitsForItToEnd)
{
    // The first demo's engine runs until the test lets it end; the second demo, handed over meanwhile (a
    // double-click while playing), must not start an engine of its own then, but after the first has ended.
    WriteFileBytes(Quake + "/id1/first.dem", DemoBytes(15, "e1m1"));
    WriteFileBytes(Quake + "/id1/second.dem", DemoBytes(15, "e1m2"));
    const QString release = Quake + "/release";
    const TEngineBehaviour waiting{{"OSTRYX_ENGINE_WAIT_FOR", QFile::encodeName(release)}};
    TMain& w = OpenWindowOnQuake(FEngine);
    QStringList whileRunning{"the first engine did not run"};
    QTimer handOver;   // dies with the test, so it never fires into a later one
    QObject::connect(&handOver, &QTimer::timeout, [&] {
        if (RecordedArguments(FEngine).isEmpty())
            return;
        handOver.stop();
        ForgetRecords(FEngine);
        w.OpenGivenFile(Quake + "/id1/second.dem");
        whileRunning = RecordedArguments(FEngine);
        QFile(release).open(QIODevice::WriteOnly);
    });
    handOver.start(50);

    Open(w, Quake + "/id1/first.dem");
    EXPECT_EQ(whileRunning, QStringList{});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RecordedArguments(FEngine).isEmpty(); }, 60000));
    const QStringList second = RecordedArguments(FEngine);
    EXPECT_EQ(second.mid(second.size() - 2), (QStringList{"+playdemo", "second"}));
}

TEST_F(GivenFile, ACopyTakesALowerCaseEndingWhateverTheGivenFileHas)
{
    const QString map = FDownloads.filePath("Newmap.BSP");
    WriteFileBytes(map, "BSP2 map");
    const QString demo = FDownloads.filePath("OUTSIDE.DEM");
    WriteFileBytes(demo, DemoBytes(15, "e1m1"));
    TMain& w = OpenWindowOnQuake(FEngine);

    const QStringList started = Open(w, map);
    EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", "Newmap"}));
    EXPECT_EQ(QDir(Quake + "/id1/maps").entryList(QDir::Files), QStringList{"Newmap.bsp"});
    EXPECT_EQ(ReadFileBytes(Quake + "/id1/maps/Newmap.bsp"), "BSP2 map");

    const QStringList played = Open(w, demo);
    EXPECT_EQ(played.mid(played.size() - 2), (QStringList{"+playdemo", "OUTSIDE"}));
    EXPECT_TRUE(QDir(Quake + "/id1").entryList(QDir::Files).contains("OUTSIDE.dem"));
}

TEST_F(GivenFile, ACopyThatFailsLeavesTheFileThatCameToItsPlaceMeanwhile)
{
    const QString outside = FDownloads.filePath("newmap.bsp");
    WriteFileBytes(outside, "BSP2 map");
    const QString target = Quake + "/id1/maps/newmap.bsp";
    TMain& w = OpenWindowOnQuake(FEngine);
    // While the player reads the question, another program puts a file of that name there.
    QStringList shown;
    QTimer answer;   // dies with the test, so it never fires into a later one
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        if (box->objectName() == "CopyIntoGameBox") {
            WriteFileBytes(target, "the other program's map");
            box->button(QMessageBox::Yes)->click();
        } else {
            box->accept();
        }
    });
    answer.start(5);
    ForgetRecords(FEngine);
    w.OpenGivenFile(outside);
    WaitForEngine();
    answer.stop();
    EXPECT_EQ(ReadFileBytes(target), "the other program's map");
    ASSERT_EQ(shown.size(), 2) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.last().startsWith("Unable to create file \"") && shown.last().endsWith("newmap.bsp\""))
        << shown.last().toStdString();
    EXPECT_TRUE(RecordedArguments(FEngine).isEmpty());
}

}   // namespace
