/*
 * Turns the map catalogue into the rows of the Games and Maps lists and picks rows from them. Rows
 * are gathered in catalogue order as texts with parallel items, then InListOrder sorts both
 * together. ForEachMapRow is the one place that decides which maps a game shows and how they read,
 * so MapRows and MapListHolds agree. Map items are positions in the catalogue, so rows must be
 * used with the catalogue they were made from and rebuilt once it changes.
 */
#include "discovery/ListContents.h"

#include "discovery/ListOrder.h"
#include "vocabulary/AsciiCase.h"
#include "vocabulary/BuiltInEntries.h"

#include <QSet>
#include <QStringBuilder>

#include <utility>

namespace {

using TKind = TGameChoice::TKind;

// No catalogue kind becomes All, which stands for a choice in the list and not for a game a map
// can belong to.
TKind ChoiceKindOf(TGameKind kind)
{
    switch (kind) {
    case TGameKind::BaseGame:
        return TKind::BaseGame;
    case TGameKind::Hipnotic:
        return TKind::Hipnotic;
    case TGameKind::Rogue:
        return TKind::Rogue;
    case TGameKind::Folder:
        break;
    }
    return TKind::Folder;
}

// Whether a catalogue map belongs to the game's list.
bool Listed(const TMapInfo& info, const TGameChoice& game)
{
    switch (game.Kind) {
    case TKind::All:
        return !info.Start;
    case TKind::Folder:
        return info.GameKind == TGameKind::Folder && info.Game == game.Folder;
    default:
        // A built-in game is known by its kind alone, so its name is not compared.
        return ChoiceKindOf(info.GameKind) == game.Kind;
    }
}

// Calls visit(map, text) for each row of the game's Maps list, in catalogue order, while it returns true.
template <class TVisit>
void ForEachMapRow(const TMapCatalogue& catalogue, const TGameChoice& game, TVisit visit)
{
    const TMapList& maps = catalogue.Maps();
    const bool all = game.Kind == TKind::All;
    constexpr QStringView of = u" of ";
    for (std::size_t index = 0; index < maps.size(); ++index) {
        // For "(all)" the text names the game too, as in "e1m1 of (id1)"; within one game it is
        // the map's name alone. The text is built only for maps that pass Listed.
        const TMapInfo info = maps[index];
        if (Listed(info, game) &&
            !visit(std::uint32_t(index), all ? QString(info.Map % of % info.Game) : info.Map.toString()))
            return;
    }
}

// The rows in list order: the sort hands back its order, and texts and items follow it together.
template <class TItem>
TListRows<TItem> InListOrder(QStringList texts, std::vector<TItem> items)
{
    // The order holds each position once, which is what makes it right to move texts and items out
    // below. It must be taken before the moves, while the texts are whole.
    const std::vector<std::uint32_t> order = ListOrder(texts);
    TListRows<TItem> rows;
    rows.Texts.reserve(texts.size());
    rows.Items.reserve(items.size());
    for (const std::uint32_t position : order) {
        rows.Texts.push_back(std::move(texts[qsizetype(position)]));
        rows.Items.push_back(std::move(items[position]));
    }
    return rows;
}

}   // namespace

QString GameText(const TGameChoice& game)
{
    switch (game.Kind) {
    case TKind::All:
        return BuiltInEntry::kAll.toString();
    case TKind::BaseGame:
        return BuiltInEntry::kId1.toString();
    case TKind::Hipnotic:
        return BuiltInEntry::kHipnotic.toString();
    case TKind::Rogue:
        return BuiltInEntry::kRogue.toString();
    case TKind::Folder:
        break;
    }
    return game.Folder;
}

QString GameFolderName(const TGameChoice& game)
{
    switch (game.Kind) {
    case TKind::All:
        return QString();
    case TKind::BaseGame:
        return QStringLiteral("id1");
    case TKind::Hipnotic:
        return QStringLiteral("hipnotic");
    case TKind::Rogue:
        return QStringLiteral("rogue");
    case TKind::Folder:
        break;
    }
    return game.Folder;
}

// The reverse of GameText for the built-in choices. The comparison is exact, so "(ID1)" would be
// taken for a game folder of that name.
TGameChoice GameOfText(const QString& text)
{
    for (const TKind kind : {TKind::All, TKind::BaseGame, TKind::Hipnotic, TKind::Rogue}) {
        if (text == GameText(TGameChoice{kind}))
            return {kind};
    }
    return {TKind::Folder, text};
}

TGameChoice GameOfMap(const TMapCatalogue& catalogue, std::uint32_t map)
{
    // The position must be one the catalogue holds; it is not checked here. A folder's name is
    // copied, so the choice does not depend on the catalogue afterwards.
    const TMapInfo info = catalogue.Maps()[map];
    const TKind kind = ChoiceKindOf(info.GameKind);
    return kind == TKind::Folder ? TGameChoice{kind, info.Game.toString()} : TGameChoice{kind};
}

TGameRows GameRows(const TMapCatalogue& catalogue)
{
    QStringList texts;
    std::vector<TGameChoice> items;
    // A set of lowered texts answers the list lookup without a pass over the list for each of many maps.
    QSet<QString> listed;
    // Every row goes through here, so that the set of lowered texts stays in step with the list.
    const auto add = [&](TGameChoice game) {
        QString text = GameText(game);
        listed.insert(LowerAsciiLetters(text));
        texts.push_back(std::move(text));
        items.push_back(std::move(game));
    };
    add({TKind::All});
    add({TKind::BaseGame});
    // These flags mean that the row is already listed. They start from what the Quake folder has,
    // and the pass over the maps adds a row for a game known only by its maps.
    bool hipnotic = catalogue.HasHipnotic(), rogue = catalogue.HasRogue();
    if (hipnotic)
        add({TKind::Hipnotic});
    if (rogue)
        add({TKind::Rogue});

    const TMapList& maps = catalogue.Maps();
    // A view into the catalogue's own text, null until the first map; it saves a copy for each
    // game.
    QStringView previousGame;
    TGameKind previousKind = TGameKind::Folder;
    for (std::size_t index = 0; index < maps.size(); ++index) {
        const TMapInfo info = maps[index];
        // The maps of one game follow each other; their game was settled with the first of them.
        if (!previousGame.isNull() && previousKind == info.GameKind && previousGame == info.Game)
            continue;
        previousGame = info.Game;
        previousKind = info.GameKind;
        // The exchange sets the flag and hands back its old value, so only the first map that
        // finds it false adds the row. Folders are checked against the lowered texts instead:
        // after "Arcane", a folder "ARCANE" adds no second row.
        if (info.GameKind == TGameKind::Hipnotic && !std::exchange(hipnotic, true))
            add({TKind::Hipnotic});
        else if (info.GameKind == TGameKind::Rogue && !std::exchange(rogue, true))
            add({TKind::Rogue});
        else if (info.GameKind == TGameKind::Folder && !listed.contains(LowerAsciiLetters(info.Game)))
            add({TKind::Folder, info.Game.toString()});
    }
    return InListOrder(std::move(texts), std::move(items));
}

TMapRows MapRows(const TMapCatalogue& catalogue, const TGameChoice& game)
{
    QStringList texts;
    std::vector<std::uint32_t> items;
    // "(all)" lists nearly the whole catalogue, so its size is a fair reserve; for a single game
    // it could be far too much.
    if (game.Kind == TKind::All) {
        texts.reserve(qsizetype(catalogue.Maps().size()));
        items.reserve(catalogue.Maps().size());
    }
    ForEachMapRow(catalogue, game, [&](std::uint32_t map, QString text) {
        texts.push_back(std::move(text));
        items.push_back(map);
        return true;
    });
    return InListOrder(std::move(texts), std::move(items));
}

bool MapListHolds(const TMapCatalogue& catalogue, const TGameChoice& game, QStringView text)
{
    bool found = false;
    // The visitor returns false on a match, which ends the pass with found still true. The
    // comparison is exact, letter case included, and for "(all)" the text must have the "map of
    // game" form.
    ForEachMapRow(catalogue, game, [&](std::uint32_t, const QString& row) { return !(found = row == text); });
    return found;
}

std::vector<std::optional<TMapLocation>> MapLocations(const TMapCatalogue& catalogue,
                                                      const std::vector<std::uint32_t>& maps)
{
    std::vector<std::optional<TMapLocation>> locations;
    locations.reserve(maps.size());
    for (const std::uint32_t map : maps)
        locations.push_back(catalogue.Maps().Location(map));
    return locations;
}

int DefaultMapRow(const TMapCatalogue& catalogue, const TMapRows& rows, const TGameChoice& game)
{
    // The start map is known by its mark in the catalogue, not by its text. Rows made for "(all)"
    // hold no start maps, so there the choice falls to the rules below.
    for (std::size_t row = 0; row < rows.Items.size(); ++row) {
        if (catalogue.Maps()[rows.Items[row]].Start)
            return int(row);
    }
    if (rows.Items.size() == 1)
        return 0;
    // For a folder "Arcane" with the rows "a1" and "arcane" and no start map, this gives row 1.
    // "(all)" names no game to look for, so nothing is selected.
    return game.Kind == TKind::All ? -1 : LookupText(rows.Texts, GameText(game));
}

int LookupText(const QStringList& listTexts, QStringView text)
{
    // The list is sorted by the user's locale and not by this comparison, so it is searched from
    // the front; of several equal texts the topmost row wins.
    for (qsizetype i = 0; i < listTexts.size(); ++i) {
        if (SameTextIgnoringAsciiCase(listTexts[i], text))
            return int(i);
    }
    return -1;
}
