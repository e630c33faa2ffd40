#pragma once
// What play sessions leave in the settings file: every engine the player has run, and for each game the engine,
// expansion and extra arguments it last ran with. Each is an element of its own after the others, which older
// readers leave alone.

#include "settings/XmlConfig.h"

#include <QString>
#include <QStringList>

#include <vector>

// A game's own choices, brought back when the game is chosen again.
struct TGameMemory {
    QString Game;   // the Games list's text: a game folder or "(id1)"
    QString Engine;   // the engine field's text
    QString Expansion;   // the switch without its dash ("hipnotic", "rogue", "quoth", "nehahra"), or empty
    QString Arguments;   // the extra-arguments field, as typed

    bool operator==(const TGameMemory&) const = default;
};

// The engines in the order stored: the last one run first.
QStringList ReadUsedEngines(const TXmlConfig& cfg);
// Puts the list into the store; an empty list writes no element. Writes no file.
void StoreUsedEngines(TXmlConfig& cfg, const QStringList& engines);
// engines with engine in front, once (compared as the platform compares file names); an empty engine changes
// nothing.
QStringList WithEngineUsed(QStringList engines, const QString& engine);

// The games' choices as stored; entries without a game are passed over.
std::vector<TGameMemory> ReadGameMemories(const TXmlConfig& cfg);
void StoreGameMemories(TXmlConfig& cfg, const std::vector<TGameMemory>& memories);
// The entry of that game, or nullptr.
const TGameMemory* FindGameMemory(const std::vector<TGameMemory>& memories, const QString& game);
// memories with the game's entry replaced by memory, or memory added after the others.
std::vector<TGameMemory> WithGameMemory(std::vector<TGameMemory> memories, const TGameMemory& memory);
