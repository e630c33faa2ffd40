// The engine command of a run from a shell: the stored choices as the window would start them, a run's overrides,
// a game's own choices when it is named, the lists for scripts, and one sentence for whatever cannot run.
#include "tests/QStringPrinter.h"
#include "tests/support/PakArchive.h"
#include "tests/support/TemporaryFolderTest.h"

#include "cli/StoredRun.h"
#include "launch/EngineStart.h"
#include "launch/ProcessStart.h"
#include "settings/LauncherSettings.h"
#include "settings/PlaySettings.h"

namespace {

// Composes engine commands from settings held in an XML configuration and checks program,
// arguments and error sentences. SetUp builds a small Quake folder and stores a last run of
// "mymod" with map "other", plus choices remembered for "udob". StoredRunCommand reads the
// configuration, not the Stored member, so a test that edits Stored must call Store before the
// edit counts. Only the refusal test goes on to a start, which must fail.
class StoredRun : public TTemporaryFolderTest {
protected:
    void SetUp() override
    {
        WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp", "maps/e1m1.bsp"});
        WritePak(Quake + "/hipnotic/pak0.pak", {"maps/hip1m1.bsp"});
        File("quake/mymod/maps/mymod.bsp");
        File("quake/mymod/maps/other.bsp");
        File("quake/udob/maps/udob1.bsp");
        File("quake/engine");
        File("quake/engine2");
        Cfg.SetRootName("Configuration");
        Stored.QuakeDirectory = Quake;
        Stored.EngineExecutable = Quake + "/engine";
        Stored.Mode = "(default)";
        // With this and the "(default)" mode the command has no -width, -height or -bpp, which
        // keeps the expected lists short.
        Stored.Bpp32Checked = false;
        Stored.WindowChecked = true;
        Stored.Arguments = "-nosound";
        Store(TLastRun{"mymod", "other", false, false});
        // An engine, base mod and arguments of its own for "udob" alone; the other games use the
        // stored ones.
        StoreGameMemories(Cfg, {{"udob", Quake + "/engine2", "quoth", "-heapsize 256000"}});
    }
    // Without a last run, std::nullopt, no game or map is remembered.
    void Store(const std::optional<TLastRun>& lastRun) { StoreLauncherSettings(Cfg, Stored, lastRun); }

    const QString Quake = Path("quake");
    TLauncherSettings Stored;
    TXmlConfig Cfg;
};

TEST_F(StoredRun, TheStoredChoicesAndEachOverrideComposeTheCommand)
{
    const struct {
        const char* Name;
        // Whatever a row leaves out is not overridden: a row with only .Game keeps the stored
        // skill, and takes the map from the game rather than from the last run.
        TRunOverrides Overrides;
        QString Program;
        // Stored arguments are one text, split at blanks: "-heapsize 256000" gives two entries.
        // Those given after -- arrive already split, so "a b" stays whole, and they go to the very
        // end.
        QStringList Arguments;
    } cases[] = {
        {"the last run as stored",
         {},
         "engine",
         {"-game", "mymod", "-window", "-nosound", "+skill", "1", "+map", "other"}},
        {"a game without choices of its own takes the stored ones, and its start map",
         {.Game = "(ID1)"},
         "engine",
         {"-window", "-nosound", "+skill", "1", "+map", "start"}},
        {"a game named brings its own engine, base mod and arguments",
         {.Game = "udob"},
         "engine2",
         {"-quoth", "-game", "udob", "-window", "-heapsize", "256000", "+skill", "1", "+map", "udob1"}},
        {"an expansion decides its switch",
         {.Game = "(hipnotic)", .Map = "HIP1M1"},
         "engine",
         {"-hipnotic", "-window", "-nosound", "+skill", "1", "+map", "hip1m1"}},
        {"start names the start map",
         {.Game = "(id1)", .Map = "start"},
         "engine",
         {"-window", "-nosound", "+skill", "1", "+map", "start"}},
        {"the engine, the skill and arguments after --",
         {.Engine = Path("quake/engine2"), .Skill = 0, .EngineArguments = {"+set", "a b"}},
         "engine2",
         {"-game", "mymod", "-window", "-nosound", "+skill", "0", "+map", "other", "+set", "a b"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // The screen size has no effect on these rows, as the stored mode is not "(desktop)".
        const TStoredRun run = StoredRunCommand(Cfg, row.Overrides, QSize(1920, 1080));
        EXPECT_EQ(run.QuakeDirectory, Quake);
        EXPECT_EQ(run.Command.Program, Quake + "/" + row.Program);
        EXPECT_EQ(run.Command.Arguments, row.Arguments);
    }
}

TEST_F(StoredRun, TheDesktopModeAndALastRunItsGameNoLongerListsFallBackAsInTheWindow)
{
    Stored.Mode = "(desktop)";
    // A skill of 9 is not taken over; the command falls back to skill 1, just as the unknown game
    // falls back to id1 and its start map.
    Stored.Skill = 9;
    Store(TLastRun{"gone", "e9", true, false});
    EXPECT_EQ(
        StoredRunCommand(Cfg, {}, QSize(1920, 1080)).Command.Arguments,
        (QStringList{"-width", "1920", "-height", "1080", "-window", "-nosound", "+skill", "1", "+map", "start"}));
}

TEST_F(StoredRun, WhatCannotRunIsOneSentence)
{
    // Gives the sentence of the error, or "ran" when nothing was thrown, which matches none of the
    // expected sentences. An exception of another type passes through and fails the test.
    const auto failure = [this](const TRunOverrides& overrides) -> QString {
        try {
            StoredRunCommand(Cfg, overrides, QSize());
        } catch (const TStoredRunError& error) {
            return QString::fromUtf8(error.what());
        }
        return "ran";
    };
    EXPECT_EQ(failure({.Game = "nope"}),
              "There is no game \"nope\" in \"" + Quake + "\" (ostryx --list-games lists them).");
    // e1m1 exists in id1, but with no game named the map is looked up in the last run's "mymod".
    EXPECT_EQ(failure({.Map = "e1m1"}),
              "The game \"mymod\" has no map \"e1m1\" (ostryx --list-maps \"mymod\" lists them).");
    EXPECT_EQ(failure({.Engine = "missing-engine"}), "The engine \"missing-engine\" was not found.");
    // From here the stored settings are taken away step by step, each stored again before the next
    // call.
    Stored.EngineExecutable.clear();
    Store(std::nullopt);
    EXPECT_EQ(failure({}), "No engine is set: choose one in the window or give --engine.");
    // The engine is still unset here, yet the sentence is about the directory, so the directory is
    // checked first.
    Stored.QuakeDirectory = Path("nowhere");
    Store(std::nullopt);
    EXPECT_EQ(failure({}), "The Quake directory \"" + Path("nowhere") + "\" does not exist.");
    Stored.QuakeDirectory.clear();
    Store(std::nullopt);
    EXPECT_EQ(failure({}), "No Quake directory is set: choose one in the window first.");
}

TEST_F(StoredRun, ANameTheConsoleWouldMisreadIsComposedButTheStartIsRefused)
{
    // The second map has a "-" inside its name, the harmless counterpart to the ";" in the first.
    WritePak(Quake + "/id1/pak1.pak", {"maps/arena;exec evil.bsp", "maps/e1m1-x.bsp"});
    File("quake/+exec evil/maps/m.bsp");
    const TStoredRun map = StoredRunCommand(Cfg, {.Game = "(id1)", .Map = "arena;exec evil"}, QSize());
    const QString refusal =
        "The map name \"arena;exec evil\" holds \";\", which the engine would read as a second command.";
    EXPECT_EQ(map.Command.Refusal, refusal);
    // The name stays in the arguments unchanged, so the command can still be shown; the refusal
    // travels beside it.
    EXPECT_TRUE(map.Command.Arguments.contains("arena;exec evil"));
    try {
        // Must throw before an engine runs, with the very sentence the command carries.
        ExecuteAndWait(EngineStart(map.Command, map.QuakeDirectory));
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), refusal);
    }
    EXPECT_EQ(StoredRunCommand(Cfg, {.Game = "+exec evil"}, QSize()).Command.Refusal,
              "The game name \"+exec evil\" holds \"+\", which the engine would read as the start of a second "
              "command.");
    // A "-" in the middle of a name is no reason to refuse; the refusal stays empty.
    EXPECT_EQ(StoredRunCommand(Cfg, {.Game = "(id1)", .Map = "e1m1-x"}, QSize()).Command.Refusal, QString());
}

TEST_F(StoredRun, TheListsAreTheWindowsInListOrder)
{
    // There is no "(rogue)", because SetUp makes no such folder.
    EXPECT_EQ(StoredGames(Cfg), (QStringList{"(all)", "(hipnotic)", "(id1)", "mymod", "udob"}));
    // Without a game the maps are those of the last run's game, "mymod".
    EXPECT_EQ(StoredMaps(Cfg, std::nullopt), (QStringList{"mymod", "other"}));
    EXPECT_EQ(StoredMaps(Cfg, QString("(id1)")), (QStringList{"(start)", "e1m1"}));
}

TEST_F(StoredRun, TheBuiltInGamesAreNamedByTheirFoldersToo)
{
    // The last run's map "other" is not carried over to a game named here; hip1m1 is the one map
    // hipnotic has.
    EXPECT_EQ(StoredRunCommand(Cfg, {.Game = "hipnotic"}, QSize()).Command.Arguments,
              (QStringList{"-hipnotic", "-window", "-nosound", "+skill", "1", "+map", "hip1m1"}));
    EXPECT_EQ(StoredRunCommand(Cfg, {.Game = "ID1", .Map = "e1m1"}, QSize()).Command.Arguments,
              (QStringList{"-window", "-nosound", "+skill", "1", "+map", "e1m1"}));
    EXPECT_EQ(StoredMaps(Cfg, QString("id1")), (QStringList{"(start)", "e1m1"}));
    EXPECT_EQ(StoredMaps(Cfg, QString("Hipnotic")), QStringList{"hip1m1"});
}

}   // namespace
