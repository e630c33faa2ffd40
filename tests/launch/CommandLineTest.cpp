/*
 * Checks how a set of launch choices turns into an engine command and then into a start. Tables of
 * choices go through ComposeCommand, and each group of tests looks at another member of its
 * result: the line shown to the player, the argument list with the program, or the refusal of a
 * name the console would misread. The last test hands commands on to EngineStart with a Quake
 * folder, which decides where the engine is taken from while the arguments and a refusal travel
 * along unchanged.
 */
#include "launch/CommandLine.h"
#include "launch/EngineStart.h"

#include "tests/support/TestFiles.h"

#include "tests/QStringPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows fill Choices with designated initializers, so a row names just the fields it is about
// and the others keep their defaults. C++ wants the designators in declaration order, so
// reordering the fields of TCommandChoices breaks these tables at compile time.
struct TCompositionCase {
    const char* Name;
    TCommandChoices Choices;
    // Compared character by character, blanks included. Extra arguments typed as "  -nosound  "
    // keep their two blanks on each side and get one more as separator, which makes three before
    // and three after.
    QString Expected;
};

// The skill is a position in a selection, not the engine's number: -1 and 0 add nothing, and 3
// gives "+skill 2". The mode "(default)" or an empty one adds nothing, "(desktop)" gives width and
// height even when they are 0, and any other text follows -width as it stands, so "(Desktop)" is
// taken for a typed width.
TEST(ComposeCommand, ShowsEveryPieceInOrder)
{
    // Two rules are easy to break here. A blank puts a name in quotes, a tab does not. The
    // finished line is trimmed at both ends of blanks and control characters, so an engine of "\t"
    // with "\x01 -a\tb \n" leaves "-a\tb", while a no-break space at the end stays.
    const std::vector<TCompositionCase> cases = {
        {"expansion game with switches and skill",
         {.Engine = "C:\\Quake\\glquake.exe",
          .Hipnotic = true,
          .Map = "mymap",
          .Mode = "(default)",
          .Bpp32 = true,
          .Window = true,
          .Skill = 3},
         "glquake.exe -hipnotic -bpp 32 -window +skill 2 +map mymap"},
        {"mod on the desktop size",
         {.Engine = "glquake.exe",
          .Game = "mymod",
          .Map = "start",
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
        {"empty engine starts with the first switch", {.Map = "start", .Window = true}, "-window +map start"},
        {"nothing chosen", {}, ""},
        {"a game folder named with a parenthesis is a game",
         {.Engine = "q", .Game = "(weird)mod"},
         "q -game (weird)mod"},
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
        {"the expansion switches as the boxes show them",
         {.Engine = "q", .Rogue = true, .Game = "mymod"},
         "q -rogue -game mymod"},
        {"a base mod's switch after the expansion's, before -game",
         {.Engine = "q", .Hipnotic = true, .Quoth = true, .Game = "mymod"},
         "q -hipnotic -quoth -game mymod"},
        {"nehahra", {.Engine = "q", .Nehahra = true, .Game = "neh1"}, "q -nehahra -game neh1"},
        {"a demo to record and a demo to play are shown like maps",
         {.Engine = "q", .Map = "e1m1", .Record = "a b"},
         "q +record \"a b\" e1m1"},
        {"a demo to play with a blank", {.Engine = "q", .PlayDemo = "x y"}, "q +playdemo \"x y\""},
        {"control characters trimmed at the ends only", {.Engine = "\t", .Arguments = "\x01 -a\tb \n"}, "-a\tb"},
        {"Unicode spaces are not trimmed", {.Engine = "q", .Map = "m\u00A0"}, "q +map m\u00A0"},
    };
    for (const TCompositionCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ComposeCommand(row.Choices).Shown, row.Expected);
    }
}

// The list is what the engine receives, so names stand in it without the quotes the shown line
// adds: "my demo" is one element, blank included.
TEST(ComposeCommand, EachArgumentIsComposedWholeAndTheProgramIsTheEngineField)
{
    // The rows also fix which choice wins. A save to load goes before a demo to play, and both go
    // before the map, so with all of them set just "+load quick" is left. Recording takes the
    // place of +map and names the map after the demo; without a map it adds nothing. An unclosed
    // quote in the extra arguments ends with that text, so +skill and +map still follow as
    // elements of their own.
    const struct {
        const char* Name;
        TCommandChoices Choices;
        QStringList Arguments;
    } cases[] = {
        {"names with blanks and quotes stay one argument each",
         {.Engine = "C:\\Quake\\my engine.exe", .Game = "quo\"te mod", .Map = "it's \"here\"", .Skill = 3},
         {"-game", "quo\"te mod", "+skill", "2", "+map", "it's \"here\""}},
        {"every switch in order",
         {.Engine = "q",
          .Hipnotic = true,
          .Game = "mods/x",
          .Map = "start",
          .Mode = "(desktop)",
          .Bpp32 = true,
          .Window = true,
          .Arguments = "-nosound",
          .Skill = 1,
          .DesktopWidth = 1366,
          .DesktopHeight = 768},
         {"-hipnotic", "-game", "mods/x", "-width", "1366", "-height", "768", "-bpp", "32", "-window", "-nosound",
          "+skill", "0", "+map", "start"}},
        {"a typed mode is one argument, blanks and all", {.Engine = "q", .Mode = " 8x0 "}, {"-width", " 8x0 "}},
        {"a save loads in place of the map",
         {.Engine = "q", .Map = "e1m1", .Load = "quick", .PlayDemo = "demo1", .Record = "r"},
         {"+load", "quick"}},
        {"a demo plays in place of the map",
         {.Engine = "q", .Map = "e1m1", .PlayDemo = "my demo"},
         {"+playdemo", "my demo"}},
        {"a demo records while the map is played",
         {.Engine = "q", .Map = "e1m1", .Record = "e1m1_2"},
         {"+record", "e1m1_2", "e1m1"}},
        {"recording needs a map", {.Engine = "q", .Record = "r"}, {}},
        // The launcher's own switches stay its own whatever the extra arguments hold.
        {"an open quote in the extra arguments swallows nothing of ours",
         {.Engine = "q", .Map = "e1m1", .Arguments = "+set name \"Pl\\\"ayer", .Skill = 2},
         {"+set", "name", "Pl\"ayer", "+skill", "1", "+map", "e1m1"}},
        {"nothing chosen", {}, {}},
    };
    for (const auto& c : cases) {
        const TEngineCommand command = ComposeCommand(c.Choices);
        EXPECT_EQ(command.Arguments, c.Arguments) << c.Name;
        // The program keeps the engine field whole, folder and blanks included, whereas the shown
        // line has its file name alone.
        EXPECT_EQ(command.Program, c.Choices.Engine) << c.Name;
    }
}

// Names the engine's console would read as more than a name, with what the refusal says of each: the name as it is
// shown (control characters as escapes) and the reason.
struct TConsoleNameCase {
    QString Name;
    // A line break appears as backslash and n, the byte 0x1B as \x1B with capital digits; a double
    // quote is not escaped.
    QString Shown;
    // The end of the message, from the verb on; the test puts the kind and the quoted name before
    // it.
    QString Reason;
};

// The order of the checks shows in the reasons: a line break is a control character too, but is
// told as a second command. "+" is refused at any position, "-" just as the first character.
const std::vector<TConsoleNameCase> kRefusedNames = {
    {"arena;exec evil", "arena;exec evil", "holds \";\", which the engine would read as a second command."},
    {"e1m1\nexec evil", "e1m1\\nexec evil", "holds a line break, which the engine would read as a second command."},
    {"e1m1\rexec evil", "e1m1\\rexec evil", "holds a line break, which the engine would read as a second command."},
    {"a+exec evil", "a+exec evil", "holds \"+\", which the engine would read as the start of a second command."},
    {"+exec evil", "+exec evil", "holds \"+\", which the engine would read as the start of a second command."},
    {"a\"b", "a\"b", "holds a double quote, which the engine would read as the end of the name."},
    {"tab\there", "tab\\there", "holds a control character, which the engine would not read as part of the name."},
    {QString("e\x1b[2J"), "e\\x1B[2J",
     "holds a control character, which the engine would not read as part of the name."},
    {"-exec", "-exec", "begins with \"-\", which the engine would read as a switch of its own."},
};

// Crosses each place a name can come from with each refused name, so a place that skips the check
// fails under its own label.
TEST(ComposeCommand, ANameTheConsoleWouldReadAsMoreThanANameRefusesTheStart)
{
    const struct {
        const char* Kind;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*Choose)(TCommandChoices&, const QString&);
    } places[] = {
        {"The game name", [](TCommandChoices& c, const QString& name) { c.Game = name; }},
        {"The map name", [](TCommandChoices& c, const QString& name) { c.Map = name; }},
        {"The save name", [](TCommandChoices& c, const QString& name) { c.Load = name; }},
        {"The demo name", [](TCommandChoices& c, const QString& name) { c.PlayDemo = name; }},
        {"The demo name",
         [](TCommandChoices& c, const QString& name) {
             // A demo to record is passed on together with a map, so a harmless map is set and the
             // refusal can come from the demo's name alone.
             c.Record = name;
             c.Map = "e1m1";
         }},
    };
    for (const auto& place : places) {
        for (const TConsoleNameCase& name : kRefusedNames) {
            // The parentheses make a std::string first; without them two character pointers would
            // be added, which does not compile.
            SCOPED_TRACE(place.Kind + (": " + name.Name.toStdString()));
            TCommandChoices choices{.Engine = "q", .Map = "start"};
            place.Choose(choices, name.Name);
            const TEngineCommand command = ComposeCommand(choices);
            // For the map "a+exec evil" this gives: The map name "a+exec evil" holds "+", which
            // the engine would read as the start of a second command.
            EXPECT_EQ(command.Refusal, QString(place.Kind) + " \"" + name.Shown + "\" " + name.Reason);
            // The list holds the raw name as one whole element, not its escaped form.
            EXPECT_TRUE(command.Arguments.contains(name.Name)) << "composed and shown all the same";
        }
        // A blank and a dash inside a name are the engine's to read as it does.
        for (const QString fine : {"e1m1", "my map", "e1m1-x", "mods/x", "it's"}) {
            TCommandChoices choices{.Engine = "q", .Map = "start"};
            place.Choose(choices, fine);
            // An empty refusal means the start may go ahead.
            EXPECT_EQ(ComposeCommand(choices).Refusal, QString()) << place.Kind << ": " << fine.toStdString();
        }
    }
    // Only what is passed counts: a map stays behind a save loaded, and a typed argument is the player's own.
    EXPECT_EQ(ComposeCommand({.Engine = "q", .Map = "a;b", .Load = "quick"}).Refusal, QString());
    EXPECT_EQ(ComposeCommand({.Engine = "q", .Map = "e1m1", .Arguments = "+exec my.cfg;+god"}).Refusal, QString());
    // The map, which the player chose, is named before the demo recorded under its name.
    EXPECT_TRUE(ComposeCommand({.Engine = "q", .Map = "a;b", .Record = "a;b"}).Refusal.startsWith("The map name"));
}

// Slash, backslash and colon all separate, on every platform and also mixed: "C:glquake.exe" loses
// its drive, and "dir\sub/mixed:eng" leaves "eng". A path that ends in a separator has no file
// name and gives an empty text.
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

TEST(EngineStart, ARelativeEngineIsTakenFromTheQuakeFolderWhenItLiesThere)
{
    QTemporaryDir quake;
    WriteFileBytes(quake.filePath("engines/qs2"));
    // Built as text the way the result is expected: the folder as Qt gives it, then native
    // separators. On Windows the two parts therefore differ in their slashes.
    const QString inQuake = quake.path() + QDir::separator() + QDir::toNativeSeparators("engines/qs2");
    EXPECT_EQ(EngineFile(QDir::toNativeSeparators("engines/qs2"), quake.path()), inQuake);
    // Anything else stands as typed, for the lookup and the launcher's current directory to find.
    EXPECT_EQ(EngineFile("engines/missing", quake.path()), "engines/missing");
    // An absolute path stands as it is, whatever the Quake folder.
    EXPECT_EQ(EngineFile(quake.filePath("engines/qs2"), "/elsewhere"), quake.filePath("engines/qs2"));
    // No engine stays no engine; it must not turn into the Quake folder itself.
    EXPECT_EQ(EngineFile("", quake.path()), "");

    // Filled by position with program, arguments and shown line, so the refusal stays empty.
    const TEngineCommand command{QDir::toNativeSeparators("engines/qs2"), {"+map", "start"}, "qs2 +map start"};
    const TStart fromQuake = EngineStart(command, quake.path());
    // The start holds the absolute path, in which Qt writes forward slashes, so the expected text
    // goes through QFileInfo as well.
    EXPECT_EQ(fromQuake.Program, QFileInfo(inQuake).absoluteFilePath());
    EXPECT_EQ(fromQuake.Arguments, command.Arguments);
    EXPECT_EQ(fromQuake.WorkingDirectory, quake.path());
    // Not in the Quake folder: the file name is looked up, with the path as typed to fall back on.
    const TStart lookedUp = EngineStart({"bin/quakespasm", {}, "quakespasm"}, quake.path());
    EXPECT_EQ(lookedUp.Program, "quakespasm");
    // The fallback is made absolute from the current directory, not from the Quake folder.
    EXPECT_EQ(lookedUp.FallbackFile, QFileInfo("bin/quakespasm").absoluteFilePath());
    // A refusal goes with the start, wherever the engine comes from.
    const TEngineCommand refused = ComposeCommand({.Engine = "bin/quakespasm", .Map = "a;b"});
    EXPECT_EQ(EngineStart(refused, quake.path()).Refusal, refused.Refusal);
    // Without this the comparison above would also hold for two empty refusals.
    EXPECT_FALSE(refused.Refusal.isEmpty());
}

}   // namespace
