#pragma once
// The map catalogue: every map found under the Quake folder, tagged with its game, in the order found.

#include <QString>
#include <vector>

struct TMapInfo {
    QString Map;
    QString Game;
};

struct TMapCatalogue {
    std::vector<TMapInfo> FMaps;
    bool FHasHipnotic = false;
    bool FHasRogue = false;

    // Appends one map. The games id1, hipnotic and rogue become "(id1)", "(hipnotic)" and "(rogue)", the map start
    // becomes "(start)" (letters A to Z compared without case). Repeats are kept.
    void AddMap(const QString& game, QString map);
    // Empties the catalogue and clears both flags.
    void Clear();
};
