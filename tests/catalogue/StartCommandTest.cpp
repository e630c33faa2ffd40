// How a release starts: only the harmless switches of its command line pass, and its game folder and start maps
// are names the engine can take safely.
#include "tests/QStringPrinter.h"

#include "catalogue/StartCommand.h"

#include <gtest/gtest.h>

namespace {

// Each row checks three results together: the folder chosen, the arguments in the order they pass,
// and the refused text, which comes back as it was typed and in its order.
TEST(StartCommand, OnlyTheKnownSwitchesWithSafeValuesPass)
{
    // The folder comes from the first usable -game, then ZipBaseDir, then ExtractBase: the last
    // row offers "own", "other/" and "{base}/third/" and gets "own". A -game without a value must
    // not swallow the switch after it, so "-game -quoth" still passes -quoth. A repeated plain
    // switch is dropped without being reported, while a second -game or -heapsize lands in
    // Ignored.
    const struct {
        QString CommandLine, ZipBaseDir, ExtractBase;
        QString GameFolder;
        QStringList Arguments;
        QString Ignored;
    } cases[] = {
        {"", "", "", "", {}, ""},
        {"-game ad", "", "", "ad", {"-game", "ad"}, ""},
        {"-game ../../x +exec evil.cfg -heapsize 256000 -quoth",
         "",
         "",
         "",
         {"-heapsize", "256000", "-quoth"},
         "-game ../../x +exec evil.cfg"},
        {"-game ../../x -quoth", "castle/", "", "castle", {"-game", "castle", "-quoth"}, "-game ../../x"},
        {"-GAME Quoth/ -Hipnotic -hipnotic", "", "", "Quoth", {"-game", "Quoth", "-hipnotic"}, ""},
        {"-game /etc -game C:\\x -game a\\b -game \"my mod\"",
         "",
         "",
         "",
         {},
         "-game /etc -game C:\\x -game a\\b -game \"my mod\""},
        {"-game ad -game other", "", "", "ad", {"-game", "ad"}, "-game other"},
        {"-game -quoth", "", "", "", {"-quoth"}, "-game"},
        {"-heapsize 12a -heapsize", "", "", "", {}, "-heapsize 12a -heapsize"},
        {"-heapsize 99999999999999999999 -heapsize 65536 -heapsize 1024",
         "",
         "",
         "",
         {"-heapsize", "65536"},
         "-heapsize 99999999999999999999 -heapsize 1024"},
        {"-rogue;quit -nehahra -rogue +map e1m1", "", "", "", {"-nehahra", "-rogue"}, "-rogue;quit +map e1m1"},
        {"", "id1/maps/", "", "", {}, ""},
        {"", "ID1/", "{base}/ad/", "", {}, ""},
        {"", "./ad/", "", "ad", {"-game", "ad"}, ""},
        {"", "../x/", "", "", {}, ""},
        {"", "", "{base}/id1/maps/", "", {}, ""},
        {"", "", "{base}/ad/", "ad", {"-game", "ad"}, ""},
        {"-game own", "other/", "{base}/third/", "own", {"-game", "own"}, ""},
    };
    for (const auto& c : cases) {
        TRelease release;
        release.CommandLine = c.CommandLine;
        release.ZipBaseDir = c.ZipBaseDir;
        release.ExtractBase = c.ExtractBase;
        // Set for every row, the first one included, where nothing may come out: a dependency's
        // folder by itself adds neither a game folder nor a switch.
        release.DependencyFolders = {"quoth"};
        const TReleaseStart start = ReleaseStartArguments(release);
        // The rows have no names, so a failure shows the three inputs instead.
        const std::string what = (c.CommandLine + " | " + c.ZipBaseDir + " | " + c.ExtractBase).toStdString();
        EXPECT_EQ(start.GameFolder, c.GameFolder) << what;
        EXPECT_EQ(start.Arguments, c.Arguments) << what;
        EXPECT_EQ(start.Ignored, c.Ignored) << what;
    }
}

// The zip's name steps in when no listed map is left after the unsafe ones are dropped. With
// "e1m1;quit" and "dir/e2m1" one is left, so "castle" is not added.
TEST(StartCommand, StartMapsAreSafeNamesElseTheZipsName)
{
    // A repeated map is kept once, at its first place. The ".zip" ending goes in either letter
    // case while the rest keeps its own, "Castle.ZIP" giving "Castle". The fallback must pass the
    // same kind of check: "bad;name.zip" gives no map at all.
    const struct {
        QStringList StartMaps;
        QString FileName;
        QStringList Maps;
    } cases[] = {
        {{"start", "castle1", "start"}, "castle.zip", {"start", "castle1"}},
        {{"maps/../../x", "e1m1;quit", "x +exec y", "-x", ""}, "castle.zip", {"castle"}},
        {{"e1m1;quit", "dir/e2m1"}, "castle.zip", {"dir/e2m1"}},
        {{}, "Castle.ZIP", {"Castle"}},
        {{}, "castle", {"castle"}},
        {{}, "bad;name.zip", {}},
        {{}, "", {}},
    };
    for (const auto& c : cases) {
        TRelease release;
        release.StartMaps = c.StartMaps;
        release.FileName = c.FileName;
        EXPECT_EQ(ReleaseStartMaps(release), c.Maps) << c.StartMaps.join('|').toStdString();
    }
}

}   // namespace
