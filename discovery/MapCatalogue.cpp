#include "discovery/MapCatalogue.h"

#include "discovery/ListContents.h"

namespace {

QString CatalogueGame(const QString& game)
{
    if (SameTextIgnoringAsciiCase(game, u"id1"))
        return QStringLiteral("(id1)");
    if (SameTextIgnoringAsciiCase(game, u"rogue"))
        return QStringLiteral("(rogue)");
    if (SameTextIgnoringAsciiCase(game, u"hipnotic"))
        return QStringLiteral("(hipnotic)");
    return game;
}

QString CatalogueMap(const QString& map)
{
    return SameTextIgnoringAsciiCase(map, u"start") ? QStringLiteral("(start)") : map;
}

} // namespace

void TMapCatalogue::AddMap(const QString& game, const QString& map)
{
    FMaps.push_back(TMapInfo{CatalogueMap(map), CatalogueGame(game)});
}

void TMapCatalogue::Clear()
{
    FMaps.clear();
    FHasHipnotic = false;
    FHasRogue = false;
}
