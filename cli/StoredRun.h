#pragma once
// Ostryx from a shell: the engine command made of the stored choices, with a run's own overrides, and the lists
// of games and maps for scripts. What the window would show at its start and Run would start; nothing is saved.

#include "launch/CommandLine.h"
#include "settings/XmlConfig.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A run's own choices in place of the stored ones; each unset keeps the stored choice.
struct TRunOverrides {
    std::optional<QString> Game{}, Map{}, Engine{};
    std::optional<int> Skill{};   // the engine's skill, 0 to 3
    QStringList EngineArguments{};   // passed to the engine after everything the launcher composes

    bool operator==(const TRunOverrides&) const = default;
};

// What to start, and where.
struct TStoredRun {
    TEngineCommand Command;
    QString QuakeDirectory;
};

// A choice that cannot be run; what() is one sentence for the player.
class TStoredRunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command for the stored choices: the Quake folder is scanned, the game is the override, else the last run's,
// else "(id1)"; the map is the override (a map of the game's list, "(start)" or "start" for the start map), else the
// last run's when the game still lists it, else the game's default map. A game chosen by override brings its own
// engine, expansion and extra arguments when it has them, as choosing it in the window does. desktop is the size
// "(desktop)" stands for. Throws TStoredRunError for a Quake folder or engine that is not set or not there, and for
// a game or map that the scan does not find.
TStoredRun StoredRunCommand(const TXmlConfig& cfg, const TRunOverrides& overrides, QSize desktop);

// The Games list's texts, in list order.
QStringList StoredGames(const TXmlConfig& cfg);
// The Maps list's texts for the game (the last run's, else "(id1)", when none is given), in list order.
QStringList StoredMaps(const TXmlConfig& cfg, const std::optional<QString>& game);
