#pragma once
// What a start of the launcher is asked to do, read from its command line.

#include "cli/StoredRun.h"

#include <QString>

#include <optional>

enum class TCommandLineAction {
    ShowWindow,   // no argument: the window, as always
    Help,
    Version,
    Run,   // start the engine with the stored choices, without the window
    ListGames,
    ListMaps,
    OpenDemo,   // a .dem file
    OpenMap,   // a .bsp file
    OpenZip,   // a .zip file
};

// One start's request.
struct TCommandLineRequest {
    TCommandLineAction Action = TCommandLineAction::ShowWindow;
    // Run only: --game, --map, --skill, --engine and everything after "--", untouched; for that run alone.
    TRunOverrides Overrides{};
    std::optional<QString> ListedGame{};   // ListMaps: the game named after --list-maps; none for the stored one
    QString File{};   // OpenDemo, OpenMap, OpenZip: the path as given
    // One line, "ostryx: <what is wrong>; try 'ostryx --help'.", when the command line is not understood; then
    // nothing else counts.
    QString Error{};

    bool operator==(const TCommandLineRequest&) const = default;
};

// Reads the arguments after the program's name. Qt takes its own options (-platform, -style, -reverse and the
// others, with one dash or two) when the application object is built, so this gets what Qt leaves.
// Accepted: nothing; --help; --version; --list-games; --list-maps [GAME]; one FILE ending in .dem, .bsp or .zip
// (letter case ignored); --run with any of --game G, --map M, --skill N (0 to 3), --engine E and "--" followed by
// the engine's own arguments. An option's value follows it as the next argument, which must not begin with '-', or
// after '=' (--map=e1m1), which takes any value; empty values are refused. Two actions, an option given twice, an
// override or "--" without --run, and any other argument beginning with '-' are errors.
TCommandLineRequest ParseCommandLine(const QStringList& arguments);
