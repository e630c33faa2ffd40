// The saves and demos window: the lists of the chosen game read in the background, newest save first, a save of an
// engine's own folder loaded only by that engine, a demo played or recorded through the same start as Run, and the
// window following the game chosen in the launcher.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SessionFiles.h"

#include "app/sessions/SessionsWindow.h"
#include "app/widgets/JobDisplay.h"
#include "app/widgets/SortedListBox.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// An engine that keeps its saves in a folder of its own, on each platform.
#ifdef Q_OS_WIN
constexpr const char* kUserRoot = "APPDATA";
const QString kEngineSaves = "/vkQuake/id1";
const QString kEngineName = "vkQuake";
#else
constexpr const char* kUserRoot = "HOME";
const QString kEngineSaves = "/.ironwail/id1";
const QString kEngineName = "Ironwail";
#endif

class SessionsWindow : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        // Engines keep their own saves below the user's folders; the test's are folders of its own.
        FHome = qgetenv(kUserRoot);
        qputenv(kUserRoot, FUserHome.path().toUtf8());
        MakeStandardQuake(Quake);
        FEngine = WriteFakeEngine(Quake + "/first-engine");
        const QDateTime now = QDateTime::currentDateTimeUtc();
        SaveAt(Quake + "/id1/s0.sav", ClassicSave(SaveComment("The Slipgate Complex", 3, 10), "e1m1"), now.addDays(-1));
        SaveAt(FUserHome.path() + kEngineSaves + "/quick.sav",
               ClassicSave(SaveComment("Castle of the Damned", 0, 9), "e1m2"), now);
        WriteFileBytes(Quake + "/id1/demo1.dem", DemoBytes(15, "e1m1"));
        WriteFileBytes(Quake + "/id1/start.dem", DemoBytes(666, "start"));
    }
    void TearDown() override
    {
        TQuakeWindowTest::TearDown();
        qputenv(kUserRoot, FHome);
    }
    static void SaveAt(const QString& path, const QByteArray& bytes, const QDateTime& time)
    {
        WriteFileBytes(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    TSessionsWindow& OpenSessions(TMain& w)
    {
        // An access key clicks its button a moment later, as the button shows itself pressed first.
        PressKey(Qt::Key_V, Qt::AltModifier);
        TSessionsWindow* sessions = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                sessions = w.findChild<TSessionsWindow*>();
                return sessions && sessions->isVisible() && !sessions->Reading();
            },
            10000));
        return *sessions;
    }
    static QStringList Tail(const QStringList& list, qsizetype count) { return list.mid(list.size() - count); }
    static QStringList Column(QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            texts << list->topLevelItem(row)->text(column);
        return texts;
    }
    // The arguments the engine got when the button was clicked, once the lists were read.
    QStringList RunFrom(QPushButton* button)
    {
        auto* sessions = qobject_cast<TSessionsWindow*>(button->window());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sessions->Reading(); }, 10000));
        ForgetRecords(FEngine);
        TModalAnswerer answerer;
        ClickButton(button);
        FShown = answerer.Texts();
        return RecordedArguments(FEngine);
    }

    QTemporaryDir FUserHome;
    QByteArray FHome;
    QString FEngine;
    QStringList FShown;
};

TEST_F(SessionsWindow, ListsTheGamesSavesNewestFirstAndItsDemosAndStartsWhatIsChosen)
{
    TMain& w = OpenWindowOnQuake(FEngine);
    TSessionsWindow& sessions = OpenSessions(w);
    EXPECT_EQ(Column(sessions.SavesList, 4), (QStringList{"quick", "s0"}));
    EXPECT_EQ(Column(sessions.SavesList, 0), (QStringList{"Castle of the Damned", "The Slipgate Complex"}));
    EXPECT_EQ(Column(sessions.SavesList, 1), (QStringList{"0/9", "3/10"}));
    EXPECT_EQ(Column(sessions.SavesList, 5), (QStringList{kEngineName, "game folder"}));
    EXPECT_EQ(Column(sessions.DemosList, 0), (QStringList{"demo1", "start"}));
    EXPECT_EQ(Column(sessions.DemosList, 1), (QStringList{"e1m1", "start"}));

    // The newest lies in the engine's own folder: another engine would not find it.
    EXPECT_TRUE(RunFrom(sessions.btLoad).isEmpty());
    ASSERT_EQ(FShown.size(), 1);
    EXPECT_TRUE(FShown.first().contains("only that engine finds it. Choose " + kEngineName + " as the engine"))
        << FShown.first().toStdString();

    EXPECT_FALSE(ReadSettingsFile().contains("<Engines>")) << "a load refused used no engine";

    sessions.SavesList->setCurrentItem(sessions.SavesList->topLevelItem(1));
    EXPECT_EQ(Tail(RunFrom(sessions.btLoad), 2), (QStringList{"+load", "s0"}));
    EXPECT_TRUE(FShown.isEmpty()) << FShown.join('|').toStdString();
    // A start from this window, too, makes the engine one the player has used.
    const QByteArray settings = ReadSettingsFile();
    EXPECT_TRUE(settings.contains("<Engines>") && settings.contains(QFileInfo(FEngine).fileName().toUtf8() + "\"/>"))
        << settings.toStdString();
    EXPECT_EQ(Tail(RunFrom(sessions.btPlayDemo), 2), (QStringList{"+playdemo", "demo1"}));
    // The start map is being recorded, under a name no demo of the game has.
    EXPECT_EQ(Tail(RunFrom(sessions.btRecord), 3), (QStringList{"+record", "start_2", "start"}));
}

TEST_F(SessionsWindow, FollowsTheGameChosenInTheLauncher)
{
    WriteFileBytes(Quake + "/mymod/mine.dem", DemoBytes(999, "mymod"));
    TMain& w = OpenWindowOnQuake(FEngine);
    TSessionsWindow& sessions = OpenSessions(w);
    ClickListEntry(w.lbGames, "mymod");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sessions.Reading() && sessions.Game().Game == "mymod"; }, 10000));
    EXPECT_EQ(sessions.SavesList->topLevelItemCount(), 0);
    EXPECT_EQ(Column(sessions.DemosList, 1), QStringList{"mymod"});
    EXPECT_EQ(sessions.Status->lbMessage->text(), "mymod: 0 saves, 1 demo");
    EXPECT_FALSE(sessions.btLoad->isEnabled());
    EXPECT_EQ(RunFrom(sessions.btPlayDemo).mid(0, 2), (QStringList{"-game", "mymod"}));
}

}   // namespace
