// The rules between the choices: which boxes a game decides, how a game is named, what a scan keeps of the choice,
// and the checks before a start, with a Quake folder other than the lists' scanned first.

#include "ChoicesTest.h"
#include "tests/QStringPrinter.h"
#include "tests/support/PakArchive.h"

#include <QDir>
#include <QFile>

namespace {

// Checks the player's choices against a Quake folder on disk, from the scan that fills the lists
// to the command they compose. StartOnQuake sets the folder and the engine and scans inside one
// Act, so whatever that first scan should see must be on disk before it. Later changes go through
// Act, ChooseGame and ChooseMap, and their results are read back from the choices. CheckStart
// comes last: it reports what is missing, or moves the lists to a folder they were not filled
// from.
class ChoicesRules : public TChoicesTest {
protected:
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
};

TEST_F(ChoicesRules, TheBuiltInGamesTickAndLockTheExpansionBoxesAndEveryOtherGameHandsThemBack)
{
    // Written before the scan, so that "ad" is in the list when the last row chooses it.
    WriteFileBytes(Quake + "/ad/maps/ad_start.bsp");
    TPlayerChoices& choices = StartOnQuake();
    const struct {
        QString Game, Map;   // a map only under "(all)"
        // Each pair is Checked, then Enabled: {true, false} is a tick the player cannot change,
        // {false, true} an empty box the player may tick.
        TExpansionBox Hipnotic, Rogue;
        QString Switch;   // the expansion's switch the command passes, if any
    } rows[] = {
        {"(hipnotic)", "", {true, false}, {false, false}, "-hipnotic"},
        {"(rogue)", "", {false, false}, {true, false}, "-rogue"},
        {"(id1)", "", {false, false}, {false, false}, ""},
        {"mymod", "", {false, true}, {false, true}, ""},
        {"(all)", "r1m1 of (rogue)", {false, false}, {true, false}, "-rogue"},
        {"(all)", "other of mymod", {false, true}, {false, true}, ""},
        {"(all)", "hip1m1 of (hipnotic)", {true, false}, {false, false}, "-hipnotic"},
        {"ad", "", {false, true}, {false, true}, ""},
    };
    // The rows share one set of choices, so their order matters: "mymod" after "(id1)" shows the
    // boxes enabled again, and "other of mymod" after "r1m1 of (rogue)" shows that Rogue's forced
    // tick does not stay behind.
    for (const auto& row : rows) {
        const std::string name = (row.Game + " " + row.Map).toStdString();
        // In the later "(all)" rows only the map changes, so the boxes must follow the map without
        // a new choice of game.
        if (ChosenGame() != row.Game)
            ChooseGame(row.Game);
        if (!row.Map.isEmpty())
            ChooseMap(row.Map);
        EXPECT_EQ(choices.Box(TExpansion::Hipnotic), row.Hipnotic) << name;
        EXPECT_EQ(choices.Box(TExpansion::Rogue), row.Rogue) << name;
        const QStringList& arguments = choices.Command().Arguments;
        EXPECT_EQ(arguments.contains("-hipnotic") || arguments.contains("-rogue"), !row.Switch.isEmpty()) << name;
        if (!row.Switch.isEmpty()) {
            // The switch must come before everything else on the line, including any -game.
            EXPECT_EQ(arguments.first(), row.Switch) << name;
        }
    }
    // A box the player ticked for a game folder stays ticked for the next one; a built-in game ticks its own.
    Act([](TPlayerChoices& c) { c.SetBox(TExpansion::Rogue, true); });
    ChooseGame("mymod");
    EXPECT_TRUE(choices.Box(TExpansion::Rogue).Checked);
    // The built-in game clears the player's Rogue tick, and leaving it clears its own Hipnotic
    // tick. The earlier Rogue tick does not come back with "ad".
    ChooseGame("(hipnotic)");
    ChooseGame("ad");
    EXPECT_FALSE(choices.Box(TExpansion::Rogue).Checked);
    EXPECT_FALSE(choices.Box(TExpansion::Hipnotic).Checked);
}

TEST_F(ChoicesRules, AnExpansionTheQuakeFolderLacksCannotBeTicked)
{
    // Removed before the scan, which then finds no Rogue; a game folder that would free both boxes
    // frees Hipnotic alone.
    QDir(Quake + "/rogue").removeRecursively();
    TPlayerChoices& choices = StartOnQuake();
    ChooseGame("mymod");
    EXPECT_TRUE(choices.Box(TExpansion::Hipnotic).Enabled);
    EXPECT_FALSE(choices.Box(TExpansion::Rogue).Enabled);
}

TEST_F(ChoicesRules, AGameIsNamedByItsTextOrByABuiltInGamesFolder)
{
    TPlayerChoices& choices = StartOnQuake();
    // Letter case does not count, and the built-in games answer with or without brackets. A path
    // below a game, such as "id1/maps", names nothing.
    const struct {
        QString Name, Game;   // the game chosen; none when the name names none
    } names[] = {
        {"(hipnotic)", "(hipnotic)"}, {"hipnotic", "(hipnotic)"}, {"ID1", "(id1)"}, {"Rogue", "(rogue)"},
        {"MYMOD", "mymod"},           {"(ALL)", "(all)"},         {"nope", ""},     {"id1/maps", ""},
    };
    for (const auto& row : names) {
        // Back to a known game before each name, so that a name that finds nothing can be seen to
        // leave the choice alone. For "ID1" the game is the same before and after, and only the
        // returned value tells.
        Act([](TPlayerChoices& c) { c.ChooseGameNamed(QStringLiteral("(id1)")); });
        bool found = false;
        Act([&](TPlayerChoices& c) { found = c.ChooseGameNamed(row.Name); });
        EXPECT_EQ(found, !row.Game.isEmpty()) << row.Name.toStdString();
        EXPECT_EQ(ChosenGame(), row.Game.isEmpty() ? QString("(id1)") : row.Game) << row.Name.toStdString();
    }
    bool found = false;
    Act([&](TPlayerChoices& c) {
        c.ChooseGameNamed(QStringLiteral("(id1)"));
        // "START" finds the entry "(start)", so brackets and letter case do not count for maps
        // either.
        found = c.ChooseMapNamed(QStringLiteral("START"));
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(ChosenMap(), "(start)");
    Act([&](TPlayerChoices& c) { found = c.ChooseMapNamed(QStringLiteral("E1M2")); });
    EXPECT_TRUE(found);
    EXPECT_EQ(ChosenMap(), "e1m2");
    // This map belongs to another game. The search stays within the chosen game's list, and a miss
    // keeps e1m2.
    Act([&](TPlayerChoices& c) { found = c.ChooseMapNamed(QStringLiteral("hip1m1")); });
    EXPECT_FALSE(found);
    EXPECT_EQ(ChosenMap(), "e1m2");
    // The command carries the name as listed, not the "E1M2" that was asked for.
    EXPECT_TRUE(choices.Command().Shown.endsWith("+map e1m2"));
}

TEST_F(ChoicesRules, AScanKeepsTheChosenGameAndMapWhileTheFolderHasThem)
{
    const struct {
        const char* Change;
        std::function<void(const QString&)> Make;
        // What is gone falls back one level at a time: without other.bsp the game stays and its
        // map becomes "mymod"; without the folder both fall back, to "(id1)" and "(start)".
        QString Game, Map;   // chosen after the scan
    } scans[] = {
        {"nothing", [](const QString&) {}, "mymod", "other"},
        {"a game more", [](const QString& q) { WriteFileBytes(q + "/newmod/maps/n1.bsp"); }, "mymod", "other"},
        {"the map gone", [](const QString& q) { QFile::remove(q + "/mymod/maps/other.bsp"); }, "mymod", "mymod"},
        {"the game gone", [](const QString& q) { QDir(q + "/mymod").removeRecursively(); }, "(id1)", "(start)"},
    };
    for (const auto& scan : scans) {
        // Puts back what an earlier row removed, since each row must first be able to choose
        // "other" of "mymod".
        MakeStandardQuake(Quake);
        TPlayerChoices& choices = StartOnQuake();
        ChooseGame("mymod");
        ChooseMap("other");
        scan.Make(Quake);
        Act([](TPlayerChoices& c) { (void)c.Scan(); });
        EXPECT_EQ(ChosenGame(), scan.Game) << scan.Change;
        EXPECT_EQ(ChosenMap(), scan.Map) << scan.Change;
        // The row number must still point at the chosen text after the lists were filled anew.
        EXPECT_EQ(choices.Maps().Texts.indexOf(ChosenMap()), choices.MapRow()) << scan.Change;
    }
    // Under "(all)" the map row is kept with its game.
    TPlayerChoices& choices = StartOnQuake();
    ChooseGame("(all)");
    ChooseMap("r1m1 of (rogue)");
    Act([](TPlayerChoices& c) { (void)c.Scan(); });
    EXPECT_EQ(ChosenMap(), "r1m1 of (rogue)");
    EXPECT_TRUE(choices.Box(TExpansion::Rogue).Checked);
}

TEST_F(ChoicesRules, TheChecksBeforeAStartNameWhatIsMissingAndWhere)
{
    using TField = TChoiceProblem::TField;
    // The folder is checked before the engine: the first two rows lack both, and the folder is
    // named. In the last row the engine path exists but is a directory, which counts as not found.
    const struct {
        QString QuakeDirectory, Engine;
        TField Field;
        QString Message;
    } problems[] = {
        {"", "", TField::QuakeDirectory, "Select the directory where Quake is located"},
        {Quake + "/none", "", TField::QuakeDirectory,
         "The directory \"" + Quake + "/none\" does not exist. Please give the correct directory path"},
        {Quake, "", TField::Engine, "Select an engine executable to use"},
        {Quake, Quake + "/missing", TField::Engine,
         "The engine executable was not found. Please select a valid engine executable"},
        {Quake, Quake + "/id1", TField::Engine,
         "The engine executable was not found. Please select a valid engine executable"},
    };
    Start();
    for (const auto& row : problems) {
        TStartCheck check;
        Act([&](TPlayerChoices& c) {
            // The quotes and outer blanks must go before the checks; in the first row, what is
            // left is empty and counts as no folder at all.
            c.SetQuakeDirectory(" \"" + row.QuakeDirectory + "\" ");   // as pasted
            c.SetEngine(row.Engine);
            check = c.CheckStart();
        });
        // Stops here when there is no problem, because the next lines dereference it.
        ASSERT_TRUE(check.Problem) << row.Message.toStdString();
        EXPECT_EQ(check.Problem->Field, row.Field) << row.Message.toStdString();
        EXPECT_EQ(check.Problem->Message, row.Message);
        EXPECT_EQ(Choices().QuakeDirectory(), row.QuakeDirectory) << "cleaned as on leaving the field";
    }
}

TEST_F(ChoicesRules, AStartOnAFolderOtherThanTheListsStartsOnlyWhatWasShown)
{
    // The first has the standard games and maps again; the second has just id1 with its start map,
    // so "mymod" and "other" cannot be kept there.
    const QString same = FDir.filePath("same"), without = FDir.filePath("without");
    MakeStandardQuake(same);
    WritePak(without + "/id1/pak0.pak", {"maps/start.bsp"});
    const struct {
        const char* Name;
        QString Folder;
        bool Changed;
    } folders[] = {
        {"the lists' folder", Quake, false},
        {"the lists' folder, pasted with a blank", Quake + " ", false},
        {"another folder with the same game and map", same, false},
        {"another folder without them", without, true},
    };
    for (const auto& row : folders) {
        TPlayerChoices& choices = StartOnQuake();
        ChooseGame("mymod");
        ChooseMap("other");
        // A copy from before the check, to compare with the command after it.
        const TEngineCommand shown = choices.Command();
        TStartCheck check;
        Act([&](TPlayerChoices& c) {
            c.SetQuakeDirectory(row.Folder);
            check = c.CheckStart();
        });
        // A changed choice is no problem: the two are reported apart, so a caller has to look at
        // both.
        EXPECT_FALSE(check.Problem) << row.Name;
        EXPECT_EQ(check.ChoiceChanged, row.Changed) << row.Name;
        // The arguments do not hold the Quake folder, so a move to "same" leaves them equal.
        EXPECT_EQ(choices.Command().Arguments == shown.Arguments, !row.Changed) << row.Name;
        // The check itself scanned the new folder; no Scan is called here.
        EXPECT_EQ(choices.ScannedFolder(), row.Folder.trimmed()) << row.Name;
    }
    // Lists that were never filled show no game and map: the first scan changes what Run would start.
    TPlayerChoices& choices = Start();
    TStartCheck check;
    Act([&](TPlayerChoices& c) {
        c.SetQuakeDirectory(Quake);
        c.SetEngine(Engine);
        check = c.CheckStart();
    });
    EXPECT_TRUE(check.ChoiceChanged);
    EXPECT_TRUE(choices.Command().Shown.endsWith("+map start"));
}

}   // namespace
