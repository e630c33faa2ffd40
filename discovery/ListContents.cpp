#include "discovery/ListContents.h"

#include "vocabulary/AsciiCase.h"
#include "vocabulary/BuiltInEntries.h"

#include <QSet>
#include <QStringBuilder>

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
        for (const TMapInfo info : catalogue.Maps()) {
            if (info.Map != BuiltInEntry::kStart)
                texts.push_back(info.Map % of % info.Game);
        }
    } else {
        for (const TMapInfo info : catalogue.Maps()) {
            if (info.Game == game)
                texts.push_back(info.Map.toString());
        }
    }
    return texts;
}

std::optional<TGameAndMap> GameAndMapOfAllEntry(const TMapCatalogue& catalogue, QStringView entry)
{
    constexpr QStringView of = u" of ";
    for (const TMapInfo info : catalogue.Maps()) {
        if (entry.size() == info.Map.size() + of.size() + info.Game.size() && entry.startsWith(info.Map)
            && entry.sliced(info.Map.size(), of.size()) == of && entry.endsWith(info.Game))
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
