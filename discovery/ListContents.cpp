#include "discovery/ListContents.h"

#include "vocabulary/AsciiCase.h"
#include "vocabulary/BuiltInEntries.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

namespace {

// Calls visit(index, info) for each catalogue map the Maps list of game shows, in catalogue order: every map but
// "(start)" for "(all)", else the maps whose game equals it exactly.
template <typename TVisit>
void ForEachListedMap(const TMapCatalogue& catalogue, const QString& game, TVisit visit)
{
    const TMapList& maps = catalogue.Maps();
    const bool all = game == BuiltInEntry::kAll;
    for (std::size_t index = 0; index < maps.size(); ++index) {
        const TMapInfo info = maps[index];
        if (all ? info.Map != BuiltInEntry::kStart : info.Game == game)
            visit(index, info);
    }
}

}   // namespace

QStringList GameListTexts(const TMapCatalogue& catalogue)
{
    QStringList texts{BuiltInEntry::kAll.toString(), BuiltInEntry::kId1.toString()};
    if (catalogue.HasHipnotic())
        texts.push_back(BuiltInEntry::kHipnotic.toString());
    if (catalogue.HasRogue())
        texts.push_back(BuiltInEntry::kRogue.toString());

    // A set of lowered texts answers the list lookup without a pass over the list for each of many maps.
    QSet<QString> listed;
    for (const QString& text : texts)
        listed.insert(LowerAsciiLetters(text));
    QStringView previousGame;
    for (const TMapInfo info : catalogue.Maps()) {
        // The maps of one game follow each other; their game was settled with the first of them.
        if (!previousGame.isNull() && previousGame == info.Game)
            continue;
        previousGame = info.Game;
        QString key = LowerAsciiLetters(info.Game);
        if (!listed.contains(key)) {
            listed.insert(std::move(key));
            texts.push_back(info.Game.toString());
        }
    }
    return texts;
}

QStringList MapListTexts(const TMapCatalogue& catalogue, const QString& game)
{
    QStringList texts;
    if (game == BuiltInEntry::kAll) {
        constexpr QStringView of = u" of ";
        texts.reserve(qsizetype(catalogue.Maps().size()));
        ForEachListedMap(catalogue, game,
                         [&](std::size_t, TMapInfo info) { texts.push_back(info.Map % of % info.Game); });
    } else {
        ForEachListedMap(catalogue, game,
                         [&texts](std::size_t, TMapInfo info) { texts.push_back(info.Map.toString()); });
    }
    return texts;
}

std::vector<std::optional<TMapLocation>> MapListLocations(const TMapCatalogue& catalogue, const QString& game)
{
    std::vector<std::optional<TMapLocation>> locations;
    ForEachListedMap(catalogue, game,
                     [&](std::size_t index, TMapInfo) { locations.push_back(catalogue.Maps().Location(index)); });
    return locations;
}

std::vector<std::optional<TMapLocation>> LocationsInRowOrder(const QStringList& rows, const QStringList& texts,
                                                             const std::vector<std::optional<TMapLocation>>& locations)
{
    // Each text's entries, in order, and how many of them rows took so far.
    QHash<QString, std::vector<std::size_t>> entriesOfText;
    for (qsizetype entry = 0; entry < texts.size() && std::size_t(entry) < locations.size(); ++entry)
        entriesOfText[texts[entry]].push_back(std::size_t(entry));
    QHash<QString, std::size_t> taken;
    std::vector<std::optional<TMapLocation>> ordered;
    ordered.reserve(std::size_t(rows.size()));
    for (const QString& row : rows) {
        const auto entries = entriesOfText.constFind(row);
        std::size_t& next = taken[row];
        if (entries != entriesOfText.constEnd() && next < entries->size())
            ordered.push_back(locations[(*entries)[next++]]);
        else
            ordered.push_back(std::nullopt);
    }
    return ordered;
}

std::optional<TGameAndMap> GameAndMapOfAllEntry(const TMapCatalogue& catalogue, QStringView entry)
{
    constexpr QStringView of = u" of ";
    for (const TMapInfo info : catalogue.Maps()) {
        if (entry.size() == info.Map.size() + of.size() + info.Game.size() && entry.startsWith(info.Map) &&
            entry.sliced(info.Map.size(), of.size()) == of && entry.endsWith(info.Game))
            return TGameAndMap{info.Game.toString(), info.Map.toString()};
    }
    return std::nullopt;
}

int DefaultMapIndex(const QStringList& sortedMapTexts, const QString& game)
{
    const int start = LookupText(sortedMapTexts, BuiltInEntry::kStart);
    if (start >= 0)
        return start;
    if (sortedMapTexts.size() == 1)
        return 0;
    return LookupText(sortedMapTexts, game);
}

int LookupText(const QStringList& listTexts, QStringView text)
{
    for (qsizetype i = 0; i < listTexts.size(); ++i) {
        if (SameTextIgnoringAsciiCase(listTexts[i], text))
            return int(i);
    }
    return -1;
}
