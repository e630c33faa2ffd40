#include "launch/CommandLine.h"

#include "tests/QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TCompositionCase {
    const char* Name;
    TCommandChoices Choices;
    QString Expected;
};

TEST(ComposeCommandLine, BuildsEveryPieceInOrder)
{
    const std::vector<TCompositionCase> cases = {
        {"expansion game with switches and skill",
         {.Engine = "C:\\Quake\\glquake.exe",
          .Hipnotic = true,
          .Game = "(hipnotic)",
          .Map = "mymap",
          .Mode = "(default)",
          .Bpp32 = true,
          .Window = true,
          .Skill = 3},
         "glquake.exe -hipnotic -bpp 32 -window +skill 2 +map mymap"},
        {"mod on the desktop size",
         {.Engine = "glquake.exe",
          .Game = "mymod",
          .Map = "(start)",
          .Mode = "(desktop)",
          .DesktopWidth = 1920,
          .DesktopHeight = 1080},
         "glquake.exe -game mymod -width 1920 -height 1080 +map start"},
        {"desktop size unknown", {.Engine = "q", .Mode = "(desktop)"}, "q -width 0 -height 0"},
        {"every piece at once",
         {.Engine = "/usr/games/quakespasm",
          .Hipnotic = true,
          .Rogue = true,
          .Game = "mods\\bar",
          .Map = "e1m1",
          .Mode = "1024",
          .Bpp32 = true,
          .Window = true,
          .Arguments = "-nosound",
          .Skill = 4},
         "quakespasm -hipnotic -rogue -game mods\\bar -width 1024 -bpp 32 -window -nosound +skill 3 +map e1m1"},
        {"empty engine starts with the first switch",
         {.Game = "(id1)", .Map = "(start)", .Window = true},
         "-window +map start"},
        {"nothing chosen", {}, ""},
        {"built-in game entries give no game switch", {.Engine = "q", .Game = "(all)", .Map = "mymap"}, "q +map mymap"},
        {"game folder named with a parenthesis", {.Engine = "q", .Game = "(weird)mod"}, "q"},
        {"empty game", {.Engine = "q", .Game = "", .Map = "start"}, "q +map start"},
        {"mode compared with its letter case",
         {.Engine = "q", .Mode = "(Desktop)", .DesktopWidth = 1920},
         "q -width (Desktop)"},
        {"mode (Default) in another case", {.Engine = "q", .Mode = "(Default)"}, "q -width (Default)"},
        {"typed mode gives a width only", {.Engine = "q", .Mode = "640"}, "q -width 640"},
        {"typed mode is neither checked nor trimmed",
         {.Engine = "q", .Map = "m", .Mode = " 8x0 "},
         "q -width  8x0  +map m"},
        {"empty mode", {.Engine = "q", .Mode = ""}, "q"},
        {"blanks of the extra arguments stay inside the line",
         {.Engine = "q", .Arguments = "  -nosound  ", .Skill = 1},
         "q   -nosound   +skill 0"},
        {"trailing blanks of the extra arguments end the line",
         {.Engine = "q", .Arguments = "-nosound \t "},
         "q -nosound"},
        {"no skill selected adds no skill", {.Engine = "q", .Skill = -1}, "q"},
        {"skill Default adds no skill", {.Engine = "q", .Skill = 0}, "q"},
        {"start map compared with its letter case", {.Engine = "q", .Map = "(Start)"}, "q +map (Start)"},
        {"names with blanks reach the engine whole",
         {.Engine = "q", .Game = "my mod", .Map = "space map"},
         "q -game \"my mod\" +map \"space map\""},
        {"a nested game with a blank",
         {.Engine = "q", .Game = "mods/my mod", .Map = "e1m1"},
         "q -game \"mods/my mod\" +map e1m1"},
        {"tabs and other characters need no quotes",
         {.Engine = "q", .Game = "a\tb", .Map = "m%1"},
         "q -game a\tb +map m%1"},
        {"no map gives no +map, no game no -game", {.Engine = "q", .Window = true}, "q -window"},
        {"the base game drops the expansion boxes",
         {.Engine = "q", .Hipnotic = true, .Game = "(id1)", .Map = "e1m1"},
         "q +map e1m1"},
        {"an expansion gives its own switch in place of the boxes'",
         {.Engine = "q", .Hipnotic = true, .Game = "(rogue)", .Map = "r1m1"},
         "q -rogue +map r1m1"},
        {"the other expansion likewise", {.Engine = "q", .Rogue = true, .Game = "(hipnotic)"}, "q -hipnotic"},
        {"a mod keeps the expansion boxes", {.Engine = "q", .Rogue = true, .Game = "mymod"}, "q -rogue -game mymod"},
        {"control characters trimmed at the ends only", {.Engine = "\t", .Arguments = "\x01 -a\tb \n"}, "-a\tb"},
        {"Unicode spaces are not trimmed", {.Engine = "q", .Map = "m\u00A0"}, "q +map m\u00A0"},
    };
    for (const TCompositionCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ComposeCommandLine(row.Choices), row.Expected);
    }
}

TEST(EngineFileName, KeepsWhatFollowsTheLastSeparator)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"C:\\Games\\Quake\\glquake.exe", "glquake.exe"},
        {"C:glquake.exe", "glquake.exe"},
        {"/usr/games/quakespasm", "quakespasm"},
        {"dir\\sub/mixed:eng", "eng"},
        {"D:/Quake\\my engine.exe", "my engine.exe"},
        {"glquake.exe", "glquake.exe"},
        {"C:\\Quake\\", ""},
        {"", ""},
    };
    for (const auto& [engine, expected] : cases)
        EXPECT_EQ(EngineFileName(engine), expected) << engine.toStdString();
}

struct TSplitCase {
    QString CommandLine;
    QString EngineFileName;
    QString Program;
    QString Arguments;
};

TEST(SplitCommandLine, CutsAtTheFirstBlankUnlessTheEngineNameBeginsTheLine)
{
    const std::vector<TSplitCase> cases = {
        {"glquake.exe -game mymod +map start", "glquake.exe", "glquake.exe", "-game mymod +map start"},
        {"other -game mymod", "glquake.exe", "other", "-game mymod"},
        {"quake  -double", "", "quake", " -double"},
        {"my engine.exe -game x", "my engine.exe", "my engine.exe", "-game x"},
        {"my engine.exe", "my engine.exe", "my engine.exe", ""},
        {"my engine.exe2 -x", "my engine.exe", "my", "engine.exe2 -x"},
        {"my engine.exe -x", "", "my", "engine.exe -x"},
        {"glquake.exe", "glquake.exe", "glquake.exe", ""},
        {"glquake.exe", "", "", "glquake.exe"},
        {"-window +map start", "", "-window", "+map start"},
        {"", "glquake.exe", "", ""},
        {"", "", "", ""},
    };
    for (const TSplitCase& row : cases) {
        SCOPED_TRACE(row.CommandLine.toStdString() + " | " + row.EngineFileName.toStdString());
        const TProgramAndArguments split = SplitCommandLine(row.CommandLine, row.EngineFileName);
        EXPECT_EQ(split.Program, row.Program);
        EXPECT_EQ(split.Arguments, row.Arguments);
    }
}

}   // namespace
