#pragma once
// The rows of the Games and Maps lists for a catalogue: each row a text and what it stands for, in list order; and
// the rules that pick a row. GUI-free.

#include "discovery/MapCatalogue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

// A game the Games list offers: every game at once, one of the built-in games, or a game folder.
struct TGameChoice {
    enum class TKind : std::uint8_t { All, BaseGame, Hipnotic, Rogue, Folder };
    TKind Kind = TKind::All;
    QString Folder{};   // a game folder's path below the Quake folder, as the catalogue names it; empty for the others

    friend bool operator==(const TGameChoice&, const TGameChoice&) = default;
};

// The rows of a list in list order: Texts[i] is what row i shows, Items[i] what it stands for.
template <class TItem>
struct TListRows {
    QStringList Texts;
    std::vector<TItem> Items;
};

using TGameRows = TListRows<TGameChoice>;
// A row of the Maps list stands for one map of the catalogue, by its position there.
using TMapRows = TListRows<std::uint32_t>;

// The Games list: "(all)", "(id1)", "(hipnotic)" and "(rogue)" when the Quake folder has them or the catalogue
// holds a map of them, then each game folder of the catalogue unless a text equal to it ignoring A to Z case is
// already listed.
TGameRows GameRows(const TMapCatalogue& catalogue);
// The Maps list for a game: its maps; for "(all)" every map but the start maps, each shown as "map of game".
TMapRows MapRows(const TMapCatalogue& catalogue, const TGameChoice& game);

// Whether the game's Maps list has a row of exactly that text, found without sorting the list.
bool MapListHolds(const TMapCatalogue& catalogue, const TGameChoice& game, QStringView text);

// The text a Games row shows for the choice.
QString GameText(const TGameChoice& game);
// The game folder the choice plays from ("id1", "hipnotic", "rogue" or its folder); empty for "(all)".
QString GameFolderName(const TGameChoice& game);
// The choice a Games text stands for: the built-in texts their own, any other text a game folder.
TGameChoice GameOfText(const QString& text);
// The game a map of the catalogue belongs to, as the Games list offers it.
TGameChoice GameOfMap(const TMapCatalogue& catalogue, std::uint32_t map);

// Where the maps lie, in the order given; none for a map the catalogue knows no place of.
std::vector<std::optional<TMapLocation>> MapLocations(const TMapCatalogue& catalogue,
                                                      const std::vector<std::uint32_t>& maps);

// The row to select in a game's Maps list: its start map, else the only row, else the map named like the game
// (A to Z compared without case); -1 when none applies.
int DefaultMapRow(const TMapCatalogue& catalogue, const TMapRows& rows, const TGameChoice& game);

// First index in list order whose text equals text ignoring A to Z case; -1 when none.
int LookupText(const QStringList& listTexts, QStringView text);
