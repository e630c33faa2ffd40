#pragma once
// Ostryx from a shell: the engine command made of the stored choices, with a run's own overrides, and the lists
// of games and maps for scripts. What the window would show at its start and Run would start, made by the same model
// of the choices (choices/PlayerChoices.h) and its rules; nothing is saved.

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

// The command for the stored choices, as the window's start makes them: the Quake folder is scanned (the engine
// guessed when none is set), the last run's game and map are chosen when the scan finds both, else "(id1)" and its
// start map. A game named by override (its Games text ignoring A to Z case, or a built-in game's folder: id1,
// hipnotic, rogue) is chosen as the player chooses it in the window, with its default map and the engine, expansion
// and extra arguments it last ran with; the map override is a map of the game's list ("start" for "(start)").
// desktop is the size "(desktop)" stands for. Throws TStoredRunError for a Quake folder or engine that is not set or
// not there, and for a game or map that the scan does not find.
TStoredRun StoredRunCommand(const TXmlConfig& cfg, const TRunOverrides& overrides, QSize desktop);

// The Games list's texts, in list order.
QStringList StoredGames(const TXmlConfig& cfg);
// The Maps list's texts for the game (named as for a run; the one the start chooses when none is given), in list
// order.
QStringList StoredMaps(const TXmlConfig& cfg, const std::optional<QString>& game);
