// "Create Shortcut" in the command line's menu: a desktop entry in the user's applications folder that runs the
// chosen game and map again without the window.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/SortedListBox.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Checks the shortcut made with Ctrl+Shift+S by reading back the desktop entry and the messages
// shown. The fixture points XDG_DATA_HOME at a temporary folder before a test opens its window, so
// entries land there and not among the user's own; TearDown puts the old value back. Each test
// picks a game and a map, focuses the command line and presses the keys while a TModalAnswerer
// collects the texts.
class CreateShortcut : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        FDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", FData.path().toUtf8());
        MakeStandardQuake(Quake);
    }
    void TearDown() override
    {
        TQuakeWindowTest::TearDown();
        qputenv("XDG_DATA_HOME", FDataHome);
    }
    QTemporaryDir FData;
    QByteArray FDataHome;
};

TEST_F(CreateShortcut, WritesADesktopEntryThatRunsTheChosenGameAndMap)
{
    const QString engine = WriteFakeEngine(Quake + "/my engine");
    TMain& w = OpenWindowOnQuake(engine);
    ClickListEntry(w.lbGames, "mymod");
    ClickListEntry(w.lbMaps, "other");
    w.edCmdLine->setFocus();
    // Made before the key press, so that it is in place when the message opens.
    TModalAnswerer answerer;
    PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    const QString path = FData.filePath("applications/ostryx-quake--mymod--other.desktop");
    ASSERT_EQ(answerer.Texts(), QStringList{"The shortcut \"Quake: mymod, other\" was created: " + path});
    const QByteArray text = ReadFileBytes(path);
    // The engine's path holds a space, so its argument alone is quoted. The leading space and the
    // closing line break pin these as the last arguments of their line.
    EXPECT_TRUE(text.contains(" --run --game=mymod --map=other --skill=1 \"--engine=" + engine.toUtf8() + "\"\n"))
        << text.toStdString();
}

TEST_F(CreateShortcut, NoShortcutRunsANameTheConsoleWouldMisread)
{
    // The list shows the entry without its folder and extension: "maps/arena;exec evil.bsp"
    // becomes "arena;exec evil".
    WriteFileBytes(Quake + "/mymod/pak0.pak", PakWithFiles({{"maps/arena;exec evil.bsp", "map", std::nullopt}}));
    TMain& w = OpenWindowOnQuake(WriteFakeEngine(Quake + "/engine"));
    ClickListEntry(w.lbGames, "mymod");
    ClickListEntry(w.lbMaps, "arena;exec evil");
    w.edCmdLine->setFocus();
    TModalAnswerer answerer;
    PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(answerer.Texts(), QStringList{"The map name \"arena;exec evil\" holds \";\", which the engine would "
                                            "read as a second command."});
    // Passes whether the folder was never made or was made and holds no files.
    EXPECT_FALSE(QDir(FData.filePath("applications")).exists() &&
                 !QDir(FData.filePath("applications")).isEmpty(QDir::Files))
        << "no shortcut written";
}

TEST_F(CreateShortcut, AShortcutOfTheSameGameAndMapThatStartsItOtherwiseIsReplacedOnlyWhenThePlayerSaysSo)
{
    const QString engine = WriteFakeEngine(Quake + "/engine");
    TMain& w = OpenWindowOnQuake(engine);
    ClickListEntry(w.lbGames, "mymod");
    ClickListEntry(w.lbMaps, "other");
    w.edCmdLine->setFocus();
    {
        TModalAnswerer answerer;
        PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(answerer.Shown().size(), 1);
    }
    const QString path = FData.filePath("applications/ostryx-quake--mymod--other.desktop");
    const QByteArray first = ReadFileBytes(path);
    ASSERT_TRUE(first.contains("--skill=1")) << first.toStdString();

    // Entry 4 gives --skill=3 where the first shortcut has --skill=1; game and map, and with them
    // the file name, stay the same.
    w.cmbSkill->setCurrentIndex(4);
    // "No" goes first: it must leave the file as it was, so that "Yes" meets the same difference
    // and is asked again.
    for (const char* answer : {"No", "Yes"}) {
        w.edCmdLine->setFocus();
        TModalAnswerer answerer(answer);
        PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_GE(answerer.Shown().size(), 1) << answer;
        EXPECT_EQ(answerer.Texts().first(), "The shortcut \"Quake: mymod, other\" starts this game and map in "
                                            "another way already. Replace it?")
            << answer;
        if (QByteArray(answer) == "No")
            EXPECT_EQ(ReadFileBytes(path), first);
        else
            EXPECT_TRUE(ReadFileBytes(path).contains("--skill=3")) << ReadFileBytes(path).toStdString();
    }
    // The replacement took the old entry's name and left no second file beside it.
    EXPECT_EQ(QDir(FData.filePath("applications")).entryList(QDir::Files).size(), 1);
}

}   // namespace
