// The game and map of the last Run: stored by Run alone, and selected again at the next start when its scan finds
// them; otherwise the start selects "(id1)" as ever.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LastRun : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        FEngine = WriteFakeEngine(Quake + "/myquake");
    }

    // The settings file of a player who scanned the standard Quake folder, with a last run element when one is
    // given: exactly what the start's own save writes back when the selection ticks no expansion.
    QByteArray StoredSettings(const QByteArray& lastRunAttributes) const
    {
        QByteArray text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Configuration>\r\n  <Game QuakeDirectory=\"" +
            Quake.toUtf8() + "\" EngineExecutable=\"" + FEngine.toUtf8() +
            "\"/>\r\n  <Expansions RogueChecked=\"False\" HipnoticChecked=\"False\"/>\r\n"
            "  <Options Mode=\"(desktop)\" Skill=\"2\" Bpp32Checked=\"True\" WindowChecked=\"False\"/>\r\n"
            "  <Misc Arguments=\"\"/>\r\n";
        if (!lastRunAttributes.isEmpty())
            text += "  <LastRun " + lastRunAttributes + "/>\r\n";
        return text + "</Configuration>\r\n";
    }

    void ExpectSelected(const QString& game, const QString& map, const std::string& context)
    {
        EXPECT_EQ(FWindow->lbGames->SelectedText(), game) << context;
        EXPECT_EQ(FWindow->lbMaps->SelectedText(), map) << context;
    }

    QString FEngine;
};

TEST_F(LastRun, OnlyRunStoresTheChosenGameAndMap)
{
    TMain& w = OpenWindowOnQuake(FEngine);
    ClickListEntry(w.lbGames, "mymod");
    ClickListEntry(w.lbMaps, "other");
    ClickButton(w.cbWindow);   // a save point of its own
    EXPECT_TRUE(ReadSettingsFile().contains("WindowChecked=\"True\""));
    EXPECT_FALSE(ReadSettingsFile().contains("LastRun")) << "choosing is not running";

    TModalAnswerer answerer;
    ClickButton(w.btRun);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    // After the nine keys' sections; only the play sessions' own elements may follow it.
    EXPECT_TRUE(ReadSettingsFile().contains(
        "  <Misc Arguments=\"\"/>\r\n"
        "  <LastRun Map=\"other\" Game=\"mymod\" RogueChecked=\"False\" HipnoticChecked=\"False\"/>\r\n  <Engines>"))
        << ReadSettingsFile().toStdString();

    ClickListEntry(w.lbGames, "(id1)");
    w.close();
    EXPECT_TRUE(ReadSettingsFile().contains(
        "<LastRun Map=\"other\" Game=\"mymod\" RogueChecked=\"False\" HipnoticChecked=\"False\"/>"))
        << "closing is not running";
}

TEST_F(LastRun, ComesBackAtTheNextStartUntilTheScanNoLongerFindsIt)
{
    TMain& first = OpenWindowOnQuake(FEngine);
    ClickListEntry(first.lbGames, "mymod");
    ClickListEntry(first.lbMaps, "other");
    ClickButton(first.btRun);
    first.close();

    OpenWindow();
    ExpectSelected("mymod", "other", "both still there");
    EXPECT_TRUE(FWindow->edCmdLine->text().contains(" -game mymod ")) << FWindow->edCmdLine->text().toStdString();
    EXPECT_TRUE(FWindow->edCmdLine->text().endsWith(" +map other")) << FWindow->edCmdLine->text().toStdString();
    FWindow->close();

    ASSERT_TRUE(QFile::remove(Quake + "/mymod/maps/other.bsp"));
    OpenWindow();
    ExpectSelected("(id1)", "(start)", "the map is gone");
    EXPECT_TRUE(FWindow->edCmdLine->text().endsWith(" +map start")) << FWindow->edCmdLine->text().toStdString();
    FWindow->close();
    EXPECT_TRUE(ReadSettingsFile().contains(
        "<LastRun Map=\"other\" Game=\"mymod\" RogueChecked=\"False\" HipnoticChecked=\"False\"/>"))
        << "kept until the next Run";

    ASSERT_TRUE(QDir(Quake + "/mymod").removeRecursively());
    OpenWindow();
    ExpectSelected("(id1)", "(start)", "the game is gone");
}

TEST_F(LastRun, TheStartSelectsWhatTheScanFindsAndKeepsTheFilesBytes)
{
    const struct {
        QByteArray stored;
        QString game, map;
    } cases[]{
        {"Map=\"other\" Game=\"mymod\"", "mymod", "other"},
        {"Map=\"e1m2 of (id1)\" Game=\"(all)\"", "(all)", "e1m2 of (id1)"},
        {"Map=\"e1m2\" Game=\"(id1)\"", "(id1)", "e1m2"},
        {"Map=\"\" Game=\"mymod\"", "mymod", "mymod"},   // no map was chosen: the game's default one
        {"Map=\"other\" Game=\"MyMod\"", "(id1)", "(start)"},   // the list's own text, letter case included
        {"Map=\"start\" Game=\"\"", "(id1)", "(start)"},
        {"Map=\"other\"", "(id1)", "(start)"},
        {"", "(id1)", "(start)"},
    };
    for (const auto& c : cases) {
        WriteSettingsFile(StoredSettings(c.stored));
        OpenWindow();
        ExpectSelected(c.game, c.map, c.stored.toStdString());
        EXPECT_EQ(ReadSettingsFile(), StoredSettings(c.stored)) << c.stored.toStdString();
        FWindow->close();
    }
}

TEST_F(LastRun, AnExpansionComesBackWithItsBoxTicked)
{
    WriteSettingsFile(StoredSettings("Map=\"r1m1\" Game=\"(rogue)\""));
    TMain& w = OpenWindow();
    ExpectSelected("(rogue)", "r1m1", "rogue");
    EXPECT_TRUE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbRogue->isEnabled());
    EXPECT_TRUE(w.edCmdLine->text().contains(" -rogue ")) << w.edCmdLine->text().toStdString();
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"True\"")) << "saved as choosing it saves";
}

TEST_F(LastRun, AModRunWithAnExpansionBringsTheExpansionBack)
{
    TMain& first = OpenWindowOnQuake(FEngine);
    ClickListEntry(first.lbGames, "mymod");
    ClickButton(first.cbHipnotic);
    ClickButton(first.btRun);
    ClickListEntry(first.lbGames, "(id1)");   // unticks the box, and closing saves that
    first.close();

    TMain& w = OpenWindow();
    ExpectSelected("mymod", "mymod", "the last run");
    EXPECT_TRUE(w.cbHipnotic->isChecked());
    EXPECT_TRUE(w.cbHipnotic->isEnabled());
    EXPECT_TRUE(w.edCmdLine->text().contains("-hipnotic -game mymod")) << w.edCmdLine->text().toStdString();
    // The start's own save keeps what the window shows.
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"False\" HipnoticChecked=\"True\"/>"));
}

TEST_F(LastRun, AFileOfAnEarlierVersionBringsTheStoredExpansionBackWithItsMod)
{
    // Such a file has no expansion in its last run: the boxes as that Run saved them stand for it.
    QByteArray stored = StoredSettings("Map=\"other\" Game=\"mymod\"");
    stored.replace("RogueChecked=\"False\"", "RogueChecked=\"True\"");
    WriteSettingsFile(stored);
    TMain& w = OpenWindow();
    ExpectSelected("mymod", "other", "the last run");
    EXPECT_TRUE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbHipnotic->isChecked());
}

TEST_F(LastRun, ASettingsFileThatCannotBeWrittenStillLetsTheStartComplete)
{
    WriteSettingsFile(StoredSettings("Map=\"other\" Game=\"mymod\""));
    ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TModalAnswerer answerer;
    OpenWindow();
    // The start's own save fails once; the last run comes back all the same.
    ASSERT_EQ(answerer.Shown().size(), 1) << answerer.Texts().join('|').toStdString();
    EXPECT_TRUE(answerer.Texts().first().startsWith("Unable to create file"));
    ExpectSelected("mymod", "other", "a file that cannot be written");
    FWindow->close();
    EXPECT_FALSE(FWindow->isVisible());
    QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}   // namespace
