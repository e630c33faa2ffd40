#pragma once
// The base mods a game folder is played on top of: Quoth and Nehahra are started with a switch of their own
// (-quoth, -nehahra) rather than as the game, and a game that needs one says so in its text files.

#include <QString>

struct TBaseModNeeds {
    bool Quoth = false, Nehahra = false;
    bool operator==(const TBaseModNeeds&) const = default;
};

// For each base mod: its folder lies in quakeDir (letter case ignored) and one of the text files (*.txt) directly
// in the game folder names it, letter case ignored. Reads at most the first 64 KiB of each of the first 32 text
// files in listing order; a game folder that is the base mod itself needs nothing of itself.
TBaseModNeeds BaseModNeeds(const QString& quakeDir, const QString& gameFolder);
