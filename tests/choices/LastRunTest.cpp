// The game and map of the last Run: stored by Run alone, and chosen again at the next start when its scan finds
// them; otherwise the start chooses "(id1)" as ever. The settings file keeps its bytes where nothing changed.

#include "ChoicesTest.h"
#include "tests/QStringPrinter.h"

#include <QDir>
#include <QFile>

namespace {

class ChoicesLastRun : public TChoicesTest {
protected:
    // The settings file of a player who scanned the standard Quake folder, with a last run element when one is
    // given: exactly what the start's own save writes back when the choice ticks no expansion.
    QByteArray StoredSettings(const QByteArray& lastRunAttributes) const
    {
        QByteArray text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Configuration>\r\n  <Game QuakeDirectory=\"" +
            Quake.toUtf8() + "\" EngineExecutable=\"" + Engine.toUtf8() +
            "\"/>\r\n  <Expansions RogueChecked=\"False\" HipnoticChecked=\"False\"/>\r\n"
            "  <Options Mode=\"(desktop)\" Skill=\"2\" Bpp32Checked=\"True\" WindowChecked=\"False\"/>\r\n"
            "  <Misc Arguments=\"\"/>\r\n";
        if (!lastRunAttributes.isEmpty())
            text += "  <LastRun " + lastRunAttributes + "/>\r\n";
        return text + "</Configuration>\r\n";
    }

    // The choices of a player who has just named the Quake folder and the engine, with the lists scanned.
    TPlayerChoices& StartOnQuake()
    {
        TPlayerChoices& choices = Start();
        Act([&](TPlayerChoices& c) {
            c.SetQuakeDirectory(Quake);
            c.SetEngine(Engine);
            (void)c.Scan();
        });
        return choices;
    }

    void ExpectChosen(const QString& game, const QString& map, const std::string& context)
    {
        EXPECT_EQ(ChosenGame(), game) << context;
        EXPECT_EQ(ChosenMap(), map) << context;
    }
};

TEST_F(ChoicesLastRun, OnlyRunStoresTheChosenGameAndMap)
{
    StartOnQuake();
    ChooseGame("mymod");
    ChooseMap("other");
    Act([](TPlayerChoices& c) { c.SetWindow(true); });   // a save point of its own
    EXPECT_TRUE(ReadSettingsFile().contains("WindowChecked=\"True\""));
    EXPECT_FALSE(ReadSettingsFile().contains("LastRun")) << "choosing is not running";

    ASSERT_TRUE(Run());
    // After the nine keys' sections; only the play sessions' own elements may follow it.
    EXPECT_TRUE(ReadSettingsFile().contains(
        "  <Misc Arguments=\"\"/>\r\n"
        "  <LastRun Map=\"other\" Game=\"mymod\" RogueChecked=\"False\" HipnoticChecked=\"False\"/>\r\n  <Engines>"))
        << ReadSettingsFile().toStdString();

    ChooseGame("(id1)");
    Act([](TPlayerChoices& c) { c.SavePoint(); });   // closing
    EXPECT_TRUE(ReadSettingsFile().contains(
        "<LastRun Map=\"other\" Game=\"mymod\" RogueChecked=\"False\" HipnoticChecked=\"False\"/>"))
        << "closing is not running";
}

TEST_F(ChoicesLastRun, ComesBackAtTheNextStartUntilTheScanNoLongerFindsIt)
{
    StartOnQuake();
    ChooseGame("mymod");
    ChooseMap("other");
    ASSERT_TRUE(Run());

    TPlayerChoices& again = Start();
    ExpectChosen("mymod", "other", "both still there");
    EXPECT_TRUE(again.Command().Shown.contains(" -game mymod ")) << again.Command().Shown.toStdString();
    EXPECT_TRUE(again.Command().Shown.endsWith(" +map other")) << again.Command().Shown.toStdString();

    ASSERT_TRUE(QFile::remove(Quake + "/mymod/maps/other.bsp"));
    TPlayerChoices& mapGone = Start();
    ExpectChosen("(id1)", "(start)", "the map is gone");
    EXPECT_TRUE(mapGone.Command().Shown.endsWith(" +map start")) << mapGone.Command().Shown.toStdString();
    Act([](TPlayerChoices& c) { c.SavePoint(); });
    EXPECT_TRUE(ReadSettingsFile().contains(
        "<LastRun Map=\"other\" Game=\"mymod\" RogueChecked=\"False\" HipnoticChecked=\"False\"/>"))
        << "kept until the next Run";

    ASSERT_TRUE(QDir(Quake + "/mymod").removeRecursively());
    Start();
    ExpectChosen("(id1)", "(start)", "the game is gone");
}

TEST_F(ChoicesLastRun, TheStartChoosesWhatTheScanFindsAndKeepsTheFilesBytes)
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
        Start();
        ExpectChosen(c.game, c.map, c.stored.toStdString());
        EXPECT_EQ(ReadSettingsFile(), StoredSettings(c.stored)) << c.stored.toStdString();
    }
}

TEST_F(ChoicesLastRun, AnExpansionComesBackWithItsBoxTickedAndLocked)
{
    WriteSettingsFile(StoredSettings("Map=\"r1m1\" Game=\"(rogue)\""));
    TPlayerChoices& choices = Start();
    ExpectChosen("(rogue)", "r1m1", "rogue");
    EXPECT_TRUE(choices.Box(TExpansion::Rogue).Checked);
    EXPECT_FALSE(choices.Box(TExpansion::Rogue).Enabled);
    EXPECT_TRUE(choices.Command().Shown.contains(" -rogue ")) << choices.Command().Shown.toStdString();
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"True\"")) << "saved as choosing it saves";
}

TEST_F(ChoicesLastRun, AModRunWithAnExpansionBringsTheExpansionBack)
{
    StartOnQuake();
    ChooseGame("mymod");
    Act([](TPlayerChoices& c) { c.SetBox(TExpansion::Hipnotic, true); });
    ASSERT_TRUE(Run());
    ChooseGame("(id1)");   // unticks the box, and closing saves that
    Act([](TPlayerChoices& c) { c.SavePoint(); });

    TPlayerChoices& choices = Start();
    ExpectChosen("mymod", "mymod", "the last run");
    EXPECT_TRUE(choices.Box(TExpansion::Hipnotic).Checked);
    EXPECT_TRUE(choices.Box(TExpansion::Hipnotic).Enabled);
    EXPECT_TRUE(choices.Command().Shown.contains("-hipnotic -game mymod")) << choices.Command().Shown.toStdString();
    // The start's own save keeps what the choices show.
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"False\" HipnoticChecked=\"True\"/>"));
}

TEST_F(ChoicesLastRun, AFileOfAnEarlierVersionBringsTheStoredExpansionBackWithItsMod)
{
    // Such a file has no expansion in its last run: the boxes as that Run saved them stand for it.
    QByteArray stored = StoredSettings("Map=\"other\" Game=\"mymod\"");
    stored.replace("RogueChecked=\"False\"", "RogueChecked=\"True\"");
    WriteSettingsFile(stored);
    TPlayerChoices& choices = Start();
    ExpectChosen("mymod", "other", "the last run");
    EXPECT_TRUE(choices.Box(TExpansion::Rogue).Checked);
    EXPECT_FALSE(choices.Box(TExpansion::Hipnotic).Checked);
}

}   // namespace
