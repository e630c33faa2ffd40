#pragma once
// The texts that the Games and Maps lists show for a catalogue, and the lists' lookup rule. GUI-free.

#include "discovery/MapCatalogue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// The Games list, unsorted: "(all)", "(id1)", "(hipnotic)" and "(rogue)" when their flags are set, then each
// catalogue game unless a text equal to it ignoring A to Z case is already there.
QStringList GameListTexts(const TMapCatalogue& catalogue);
// The Maps list for the chosen game, unsorted, in catalogue order. For "(all)": "map of game" for every map except
// "(start)"; for any other game: the maps whose game equals it exactly.
QStringList MapListTexts(const TMapCatalogue& catalogue, const QString& game);
// Where the maps of MapListTexts lie, entry by entry; none for a map the catalogue knows no place of.
std::vector<std::optional<TMapLocation>> MapListLocations(const TMapCatalogue& catalogue, const QString& game);
// The locations of texts put into the order of rows, the same texts sorted. Equal texts keep their order in the
// lists' sort, so the n-th row of a text takes the location of the n-th entry of that text.
std::vector<std::optional<TMapLocation>> LocationsInRowOrder(const QStringList& rows, const QStringList& texts,
                                                             const std::vector<std::optional<TMapLocation>>& locations);
struct TGameAndMap {
    QString Game;
    QString Map;
};
// The game and map that an entry of the "(all)" Maps list stands for: those of the first catalogue map whose
// "map of game" text equals it (a name may itself hold " of ", so the text is not cut apart); none when no map does.
std::optional<TGameAndMap> GameAndMapOfAllEntry(const TMapCatalogue& catalogue, QStringView entry);
// The entry to select in the sorted Maps list: "(start)", else the only entry, else the entry named like the game;
// -1 when none applies.
int DefaultMapIndex(const QStringList& sortedMapTexts, const QString& game);
// First index in list order whose text equals text ignoring A to Z case; -1 when none.
int LookupText(const QStringList& listTexts, QStringView text);
