// Each game's own choices: the engine, expansion or base mod and arguments it last ran with come back when the player
// chooses it, stay with that game, and the engines run are offered first; the base mods are offered to the games
// played on them.

#include "ChoicesTest.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"

#include <QDir>

namespace {

// Plays short sessions in which games are chosen, values changed and runs made, and checks after
// each step which engine, arguments and boxes the model shows. Two extra engine files let a test
// tell whose engine came back. What a game ran with passes through the settings file, so some
// tests call Start a second time to read it again, and others write the file themselves. After a
// second Start, the reference from the first one must not be used.
class ChoicesGameMemory : public TChoicesTest {
protected:
    void SetUp() override
    {
        TChoicesTest::SetUp();
        WriteFileBytes(First, "an engine");
        WriteFileBytes(Second, "another engine");
    }

    // The choices of a player who has just named the Quake folder and an engine, with the lists scanned.
    TPlayerChoices& StartOnQuake(const QString& engine)
    {
        TPlayerChoices& choices = Start();
        // One action for all three calls, so at most one write follows. Scan comes last, so that
        // it works on the folder just named.
        Act([&](TPlayerChoices& c) {
            c.SetQuakeDirectory(Quake);
            c.SetEngine(engine);
            (void)c.Scan();
        });
        return choices;
    }
    void Set(const std::function<void(TPlayerChoices&)>& change) { Act(change); }

    const QString First = Quake + "/first-engine";
    const QString Second = Quake + "/second-engine";
};

// Two games are run with different engines and arguments, then chosen in turn. mymod stores First
// with the heap size; (id1) has no entry, so it first shows those same values and then stores
// Second with empty arguments. From then on each choice must bring back the game's own pair.
TEST_F(ChoicesGameMemory, ChoosingAGameBringsBackWhatItLastRanWithAndAGameWithoutAnEntryKeepsTheValues)
{
    TPlayerChoices& choices = StartOnQuake(First);
    ChooseGame("mymod");
    Set([](TPlayerChoices& c) { c.SetArguments("-heapsize 256000"); });
    ASSERT_TRUE(Run());
    EXPECT_TRUE(choices.Command().Arguments.contains("256000"));

    // "(id1)" has no entry yet: the values stay as they are.
    ChooseGame("(id1)");
    EXPECT_EQ(choices.Engine(), First);
    EXPECT_EQ(choices.Arguments(), "-heapsize 256000");
    Set([this](TPlayerChoices& c) {
        c.SetEngine(Second);
        c.SetArguments("");
    });
    ASSERT_TRUE(Run());

    ChooseGame("mymod");
    EXPECT_EQ(choices.Engine(), First);
    EXPECT_EQ(choices.Arguments(), "-heapsize 256000");
    // The command is shown with the engine's bare name, although the choice holds its full path.
    EXPECT_TRUE(choices.Command().Shown.startsWith("first-engine -game mymod"))
        << choices.Command().Shown.toStdString();
    ChooseGame("(id1)");
    EXPECT_EQ(choices.Engine(), Second);
    EXPECT_EQ(choices.Arguments(), "");
    // The engine run last comes first.
    EXPECT_EQ(choices.KnownEngines().mid(0, 2), (QStringList{Second, First}));

    // An engine typed and kept without a Run is what the next start shows.
    Set([this](TPlayerChoices& c) {
        c.SetEngine(First);
        c.SavePoint();
    });
    TPlayerChoices& again = Start();
    // The entry of (id1) still names Second, the engine of its last run. At a start the engine
    // saved on its own wins over that entry.
    EXPECT_EQ(ChosenGame(), "(id1)");
    EXPECT_EQ(again.Engine(), First);
    ChooseGame("mymod");
    EXPECT_EQ(again.Arguments(), "-heapsize 256000");
    // Saving First without running it does not move it ahead of Second.
    EXPECT_EQ(again.KnownEngines().mid(0, 2), (QStringList{Second, First}));
}

// Tells apart values a game brought from values the player typed. Those a game brought are taken
// back when it is left, and the ones from before return; those typed since then stay. The file
// gives ad an entry of its own, so choosing ad replaces all three checked values at once.
TEST_F(ChoicesGameMemory, AGamesRememberedValuesNeverPassToAnotherGame)
{
    WriteFileBytes(Quake + "/ad/maps/ad_start.bsp");
    WriteFileBytes(Quake + "/ad/maps/ad_tears.bsp");
    QByteArray settings = TSettingsText()
                              .Set("Game/QuakeDirectory", Quake.toUtf8())
                              .Set("Game/EngineExecutable", Engine.toUtf8())
                              .Set("Misc/Arguments", "-nosound")
                              .Bytes();
    // Puts an entry for ad into the file as if it had been run before: the closing tag is replaced
    // by the entry followed by the same tag.
    settings.replace("</Configuration>", "  <GameChoices>\r\n    <Game Name=\"ad\" Engine=\"" + Second.toUtf8() +
                                             "\" Expansion=\"hipnotic\" Arguments=\"+developer 1\"/>\r\n"
                                             "  </GameChoices>\r\n</Configuration>");
    WriteSettingsFile(settings);
    TPlayerChoices& choices = Start();

    const auto expect = [&](const QString& engine, const QString& arguments, bool hipnotic, const char* step) {
        EXPECT_EQ(choices.Engine(), engine) << step;
        EXPECT_EQ(choices.Arguments(), arguments) << step;
        EXPECT_EQ(choices.Box(TExpansion::Hipnotic).Checked, hipnotic) << step;
    };
    ChooseGame("ad");
    expect(Second, "+developer 1", true, "ad brings its own");
    ChooseGame("mymod");
    expect(Engine, "-nosound", false, "mymod has none: the values before ad's");

    ChooseGame("ad");
    Set([](TPlayerChoices& c) { c.SetArguments("+developer 2"); });
    // The engine and the ticked box came from ad and are taken back, but "+developer 2" was typed
    // after ad was chosen and never run, so it goes along.
    ChooseGame("(all)");
    expect(Engine, "+developer 2", false, "what the player typed since is the player's");

    // Restores the starting arguments, so that ad's stored "+developer 1" covers them again and
    // the scan below has something to take back.
    Set([](TPlayerChoices& c) { c.SetArguments("-nosound"); });
    ChooseGame("ad");
    ChooseMap("ad_tears");
    ASSERT_TRUE(QDir(Quake + "/ad").removeRecursively());
    // Here the game changes without the player choosing one. The fall back to (id1) must drop ad's
    // values just as an ordinary choice does.
    Set([](TPlayerChoices& c) { (void)c.Scan(); });
    EXPECT_EQ(ChosenGame(), "(id1)");
    expect(Engine, "-nosound", false, "a scan that no longer finds ad");
    ASSERT_TRUE(Run());
    // A run stores the current values under the chosen game, so arguments left over from ad would
    // now stand in an entry of (id1).
    EXPECT_FALSE(
        ReadSettingsFile().contains("Name=\"(id1)\" Engine=\"" + Engine.toUtf8() + "\" Arguments=\"+developer"))
        << ReadSettingsFile().toStdString();
}

// The counterpart of the test above, with a run in between. ad's first run stores "+developer 1",
// yet mymod still shows it, because it was typed and not brought by ad. On the second visit ad
// brings its values, and running "+developer 2" makes that ad's own as well. Leaving ad then
// returns to the empty arguments mymod had.
TEST_F(ChoicesGameMemory, AValueRunWithIsTheGamesOwnFromThenOn)
{
    WriteFileBytes(Quake + "/ad/maps/ad_start.bsp");
    TPlayerChoices& choices = StartOnQuake(First);
    ChooseGame("ad");
    Set([](TPlayerChoices& c) { c.SetArguments("+developer 1"); });
    ASSERT_TRUE(Run());
    ChooseGame("mymod");
    EXPECT_EQ(choices.Arguments(), "+developer 1") << "no game brought it: it was typed";
    Set([](TPlayerChoices& c) { c.SetArguments(""); });
    ASSERT_TRUE(Run());
    ChooseGame("ad");
    EXPECT_EQ(choices.Arguments(), "+developer 1");
    Set([](TPlayerChoices& c) { c.SetArguments("+developer 2"); });
    ASSERT_TRUE(Run());
    ChooseGame("(hipnotic)");
    EXPECT_EQ(choices.Arguments(), "") << "the second run's values are ad's too";
}

// A base mod is offered when the game's readme names it, in whatever letter case, as "NEHAHRA"
// shows; a readme naming both offers both. The readme files are written before the scan in
// StartOnQuake. The second half ticks the boxes in turn, runs udob on Quoth and follows that tick
// through a change of game and a new start.
TEST_F(ChoicesGameMemory, TheBaseModsAreOfferedToTheGamesPlayedOnThemUnderTheRuleOfAtMostOne)
{
    MakeFolders(Quake + "/quoth");
    MakeFolders(Quake + "/nehahra");
    for (const auto& [game, text] : {std::pair{"udob", "Needs Quoth 2."}, std::pair{"neh", "Play it on NEHAHRA."},
                                     std::pair{"both", "Quoth or Nehahra"}, std::pair{"plain", "A plain mod."}}) {
        WriteFileBytes(Quake + "/" + game + "/maps/m1.bsp");
        WriteFileBytes(Quake + "/" + game + "/readme.txt", text);
    }
    TPlayerChoices& choices = StartOnQuake(First);
    const struct {
        const char* Game;
        bool Quoth, Nehahra;
    } offers[] = {{"udob", true, false},   {"neh", false, true},    {"both", true, true},   {"plain", false, false},
                  {"mymod", false, false}, {"(id1)", false, false}, {"(all)", false, false}};
    // The last three rows have no text naming a base mod, so they show that the boxes are not
    // offered by default.
    for (const auto& offer : offers) {
        ChooseGame(offer.Game);
        EXPECT_EQ(choices.Box(TExpansion::Quoth).Offered, offer.Quoth) << offer.Game;
        EXPECT_EQ(choices.Box(TExpansion::Nehahra).Offered, offer.Nehahra) << offer.Game;
    }

    ChooseGame("udob");
    // Each tick is an action of its own. Hipnotic gives way to Quoth and Quoth to Rogue, so the
    // rule covers expansions and base mods together.
    Set([](TPlayerChoices& c) { c.SetBox(TExpansion::Hipnotic, true); });
    Set([](TPlayerChoices& c) { c.SetBox(TExpansion::Quoth, true); });
    EXPECT_FALSE(choices.Box(TExpansion::Hipnotic).Checked) << "at most one";
    Set([](TPlayerChoices& c) { c.SetBox(TExpansion::Rogue, true); });
    EXPECT_FALSE(choices.Box(TExpansion::Quoth).Checked) << "at most one";
    // Quoth has to be ticked again before the run, since the run stores whatever is ticked at that
    // moment.
    Set([](TPlayerChoices& c) { c.SetBox(TExpansion::Quoth, true); });
    EXPECT_TRUE(choices.Command().Shown.startsWith("first-engine -quoth -game udob"))
        << choices.Command().Shown.toStdString();
    ASSERT_TRUE(Run());

    // Another game hides and unticks it; choosing the game again brings its base mod back, and so does the next start.
    ChooseGame("plain");
    EXPECT_FALSE(choices.Box(TExpansion::Quoth).Checked);
    EXPECT_FALSE(choices.Command().Shown.contains("-quoth"));
    ChooseGame("udob");
    EXPECT_TRUE(choices.Box(TExpansion::Quoth).Checked);
    // The entry keeps the engine's full path, and it is written with empty arguments too, so that
    // choosing udob can bring back an empty line.
    EXPECT_TRUE(ReadSettingsFile().contains("<Game Name=\"udob\" Engine=\"" + First.toUtf8() +
                                            "\" Arguments=\"\" Expansion=\"quoth\"/>"));
    TPlayerChoices& again = Start();
    EXPECT_EQ(ChosenGame(), "udob");
    EXPECT_TRUE(again.Box(TExpansion::Quoth).Checked);

    // A base mod the game ran on stays offered even when its texts no longer name it.
    WriteFileBytes(Quake + "/udob/readme.txt", "A mod.");
    ChooseGame("plain");
    ChooseGame("udob");
    EXPECT_TRUE(again.Box(TExpansion::Quoth).Offered);
}

}   // namespace
