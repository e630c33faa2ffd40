/*
 * Checks that ParseCommandLine turns an argument list into either one complete request or one line
 * of error, and that HelpText and the parser agree on the options there are. Both outcomes are
 * driven by tables whose rows are compared with the whole request, so a field set by mistake fails
 * just as a missing one does. The accepted rows serve twice: first as input for the parser, then
 * as the list of options the help has to name. An option without an accepted row can therefore be
 * missing from the help unnoticed.
 */
#include "cli/CommandLineRequest.h"

#include "cli/UsageText.h"

#include "tests/QStringPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Failures show the whole request. Beside the type, where gtest looks for it.
static void PrintTo(const TCommandLineRequest& request, std::ostream* out)
{
    // Quotes a value that is present, so an empty string prints as "" and can be told from an
    // absent one, which prints as none.
    const auto text = [](const std::optional<QString>& value) {
        return value ? '"' + value->toStdString() + '"' : std::string("none");
    };
    // Skill is tested for presence, not for its number, since 0 is a valid skill. The engine's
    // arguments are joined with '|' because they may hold blanks themselves: "a b" must still show
    // as one argument.
    const TRunOverrides& overrides = request.Overrides;
    *out << "action " << static_cast<int>(request.Action) << ", game " << text(overrides.Game) << ", map "
         << text(overrides.Map) << ", skill " << (overrides.Skill ? std::to_string(*overrides.Skill) : "none")
         << ", engine " << text(overrides.Engine) << ", engine arguments \""
         << overrides.EngineArguments.join("|").toStdString() << "\", listed game " << text(request.ListedGame)
         << ", file \"" << request.File.toStdString() << "\", error \"" << request.Error.toStdString() << '"';
}

namespace {

using TAction = TCommandLineAction;

// Name is shown when the row fails. Request is the complete result expected, so whatever a row
// leaves out must have its default value.
struct TAcceptedCase {
    const char* Name;
    QStringList Arguments;
    TCommandLineRequest Request;
};

// Designated initialisers have to follow the order in which the fields are declared, which is why
// .Skill stands after .Engine even where the command line gives the skill first. A value is cut at
// the first '=', so "--game=a=b" means the game "a=b". The help test below reads the arguments of
// these rows as well and takes each one that begins with "--", up to a bare "--", for an option of
// the launcher.
const std::vector<TAcceptedCase> kAcceptedCases = {
    {"nothing: the window", {}, {.Action = TAction::ShowWindow}},
    {"help", {"--help"}, {.Action = TAction::Help}},
    {"version", {"--version"}, {.Action = TAction::Version}},
    {"run with the stored choices", {"--run"}, {.Action = TAction::Run}},
    {"run with every override, values as next arguments",
     {"--run", "--game", "ad", "--map", "ad_start", "--skill", "3", "--engine", "/usr/games/quakespasm"},
     {.Action = TAction::Run,
      .Overrides = {.Game = "ad", .Map = "ad_start", .Engine = "/usr/games/quakespasm", .Skill = 3}}},
    {"overrides before --run, values after '='",
     {"--game=mods\\foo", "--map=e1m1", "--skill=0", "--run", "--engine=C:\\Quake\\qs.exe"},
     {.Action = TAction::Run,
      .Overrides = {.Game = "mods\\foo", .Map = "e1m1", .Engine = "C:\\Quake\\qs.exe", .Skill = 0}}},
    {"a value after '=' may begin with '-' or hold '='",
     {"--run", "--map=-odd", "--game=a=b"},
     {.Action = TAction::Run, .Overrides = {.Game = "a=b", .Map = "-odd"}}},
    {"a value with blanks", {"--run", "--game", "my mod"}, {.Action = TAction::Run, .Overrides = {.Game = "my mod"}}},
    {"a value that looks like a file",
     {"--run", "--map", "e1m1.bsp"},
     {.Action = TAction::Run, .Overrides = {.Map = "e1m1.bsp"}}},
    {"everything after -- is the engine's, options and blanks included",
     {"--run", "--skill", "1", "--", "-window", "+map", "e1m1", "--run", "--help", "", "a b"},
     {.Action = TAction::Run,
      .Overrides = {.Skill = 1, .EngineArguments = {"-window", "+map", "e1m1", "--run", "--help", "", "a b"}}}},
    {"-- with nothing after it", {"--run", "--"}, {.Action = TAction::Run}},
    {"list the games", {"--list-games"}, {.Action = TAction::ListGames}},
    {"list the stored game's maps", {"--list-maps"}, {.Action = TAction::ListMaps}},
    {"list a game's maps", {"--list-maps", "mymod"}, {.Action = TAction::ListMaps, .ListedGame = "mymod"}},
    {"list the maps of a game named after '='",
     {"--list-maps=-weird"},
     {.Action = TAction::ListMaps, .ListedGame = "-weird"}},
    {"the argument after --list-maps is its game whatever its ending",
     {"--list-maps", "e1m1.bsp"},
     {.Action = TAction::ListMaps, .ListedGame = "e1m1.bsp"}},
    {"a demo", {"demo1.dem"}, {.Action = TAction::OpenDemo, .File = "demo1.dem"}},
    {"a map, its ending in capitals",
     {"/quake/id1/maps/E1M1.BSP"},
     {.Action = TAction::OpenMap, .File = "/quake/id1/maps/E1M1.BSP"}},
    {"a zip, its ending in mixed case, a Windows path",
     {"C:\\Downloads\\My Release.Zip"},
     {.Action = TAction::OpenZip, .File = "C:\\Downloads\\My Release.Zip"}},
    {"a demo with a mixed-case ending", {"record.dEm"}, {.Action = TAction::OpenDemo, .File = "record.dEm"}},
};

TEST(ParseCommandLine, AcceptsEveryForm)
{
    for (const TAcceptedCase& accepted : kAcceptedCases) {
        // Adds the row's name to a failure, as all rows share one check.
        SCOPED_TRACE(accepted.Name);
        EXPECT_EQ(ParseCommandLine(accepted.Arguments), accepted.Request);
    }
}

// Error holds just the part that differs between rows; the test puts the common beginning and end
// around it.
struct TRefusedCase {
    QStringList Arguments;
    QString Error;
};

// Several rows also settle which complaint comes first when more than one would fit. Two overrides
// without --run are reported by the first, "--map needs --run", and the same file given twice
// counts as a repetition, not as two actions.
TEST(ParseCommandLine, RefusesWithOneLineThatSaysWhy)
{
    const std::vector<TRefusedCase> cases = {
        // Options it does not know, letter case counting.
        {{"--foo"}, "unknown option '--foo'"},
        {{"--foo=bar"}, "unknown option '--foo'"},
        {{"--RUN"}, "unknown option '--RUN'"},
        {{"-h"}, "unknown option '-h'"},
        {{"-run"}, "unknown option '-run'"},
        {{"-"}, "unknown option '-'"},
        {{"--run", "--map", "e1m1", "-window"}, "unknown option '-window'"},
        // Values missing or empty; a next argument that begins with '-' is no value.
        {{"--run", "--game"}, "--game needs a value"},
        {{"--run", "--map", "--skill", "1"}, "--map needs a value"},
        {{"--run", "--engine="}, "--engine needs a value"},
        {{"--run", "--game", ""}, "--game needs a value"},
        {{"--run", "--skill"}, "--skill needs a value"},
        {{"--list-maps="}, "--list-maps got an empty game"},
        {{"--list-maps", ""}, "--list-maps got an empty game"},
        // Skills outside 0 to 3, or not written as one digit.
        {{"--run", "--skill", "4"}, "--skill takes 0, 1, 2 or 3, not '4'"},
        {{"--run", "--skill=-1"}, "--skill takes 0, 1, 2 or 3, not '-1'"},
        {{"--run", "--skill", "01"}, "--skill takes 0, 1, 2 or 3, not '01'"},
        {{"--run", "--skill", " 1"}, "--skill takes 0, 1, 2 or 3, not ' 1'"},
        {{"--run", "--skill", "hard"}, "--skill takes 0, 1, 2 or 3, not 'hard'"},
        // Options that take no value.
        {{"--run=yes"}, "--run takes no value"},
        {{"--help="}, "--help takes no value"},
        {{"--list-games=id1"}, "--list-games takes no value"},
        // Anything given twice.
        {{"--run", "--run"}, "--run is given twice"},
        {{"--run", "--game", "a", "--game=b"}, "--game is given twice"},
        {{"--run", "--skill", "1", "--skill", "1"}, "--skill is given twice"},
        {{"a.dem", "a.dem"}, "'a.dem' is given twice"},
        // Two actions at once.
        {{"--run", "--list-games"}, "--run and --list-games cannot go together"},
        {{"--help", "--version"}, "--help and --version cannot go together"},
        {{"x.dem", "--run"}, "'x.dem' and --run cannot go together"},
        {{"a.dem", "b.bsp"}, "'a.dem' and 'b.bsp' cannot go together"},
        {{"--list-maps", "mymod", "x.dem"}, "--list-maps and 'x.dem' cannot go together"},
        // Overrides and engine arguments without --run, wherever they stand.
        {{"--game", "ad"}, "--game needs --run"},
        {{"--map=e1m1", "--skill", "2"}, "--map needs --run"},
        {{"--list-maps", "--skill", "2"}, "--skill needs --run"},
        {{"e1m1.bsp", "--engine", "qs"}, "--engine needs --run"},
        {{"--"}, "'--' needs --run"},
        {{"--list-games", "--", "-window"}, "'--' needs --run"},
        {{"--", "--run"}, "'--' needs --run"},
        // Files of other types; only A to Z count as letters in another case.
        {{"notes.txt"}, "cannot open 'notes.txt': Ostryx opens .dem, .bsp and .zip files"},
        {{"demo1.dem.txt"}, "cannot open 'demo1.dem.txt': Ostryx opens .dem, .bsp and .zip files"},
        {{"/home/me/quake"}, "cannot open '/home/me/quake': Ostryx opens .dem, .bsp and .zip files"},
        {{"e1m1.b\u017Fp"}, "cannot open 'e1m1.b\u017Fp': Ostryx opens .dem, .bsp and .zip files"},
        {{""}, "cannot open '': Ostryx opens .dem, .bsp and .zip files"},
    };
    for (const TRefusedCase& refused : cases) {
        SCOPED_TRACE(refused.Arguments.join(' ').toStdString());
        const TCommandLineRequest request = ParseCommandLine(refused.Arguments);
        // The expected request has nothing but its error set. A refusal must therefore drop
        // whatever was read before it, such as the --run in front of a bad --skill, so no
        // half-filled request is left to act on.
        EXPECT_EQ(request, TCommandLineRequest{.Error = "ostryx: " + refused.Error + "; try 'ostryx --help'."});
    }
}

// The help names the options there are, and every option there is.
TEST(HelpText, NamesEveryOptionAndNoOther)
{
    const QString help = HelpText();
    // Wants a small letter right after the two dashes, so the bare "--" is not picked up, and
    // stops at a blank or '=', which leaves the name without its value.
    const QRegularExpression optionName(QStringLiteral("--[a-z][a-z-]*"));
    for (const QRegularExpressionMatch& match : optionName.globalMatch(help)) {
        const QString name = match.captured();
        SCOPED_TRACE(name.toStdString());
        // The name is parsed alone, so many options are still refused, for want of a value or of
        // --run. Those errors show that the parser knows the option; "unknown option" is the one
        // that fails here.
        EXPECT_FALSE(ParseCommandLine({name}).Error.contains("unknown option"));
    }
    // The other direction: each option used in an accepted row must occur in the help.
    for (const TAcceptedCase& accepted : kAcceptedCases) {
        for (const QString& argument : accepted.Arguments) {
            // Passes over values given as separate arguments and over file names.
            if (!argument.startsWith("--"))
                continue;
            // Cuts at the first '=', so "--game=a=b" is looked up as "--game".
            const QString name = argument.section(u'=', 0, 0);
            EXPECT_TRUE(help.contains(name)) << name.toStdString();
            // What follows belongs to the engine and need not be in the launcher's help. The check
            // stands after the lookup, so "--" itself is looked up too.
            if (argument == "--")
                break;
        }
    }
}

}   // namespace
