#include "discovery/MapCatalogue.h"

#include "discovery/ListContents.h"

namespace {

// Views of known length: the catalogue checks every map against them, and a scan adds a hundred thousand maps.
constexpr QStringView kId1 = u"id1";
constexpr QStringView kRogue = u"rogue";
constexpr QStringView kHipnotic = u"hipnotic";
constexpr QStringView kStart = u"start";

QString CatalogueGame(const QString& game)
{
    if (SameTextIgnoringAsciiCase(game, kId1))
        return QStringLiteral("(id1)");
    if (SameTextIgnoringAsciiCase(game, kRogue))
        return QStringLiteral("(rogue)");
    if (SameTextIgnoringAsciiCase(game, kHipnotic))
        return QStringLiteral("(hipnotic)");
    return game;
}

QString CatalogueMap(QString map)
{
    return SameTextIgnoringAsciiCase(map, kStart) ? QStringLiteral("(start)") : std::move(map);
}

} // namespace

void TMapCatalogue::AddMap(const QString& game, QString map)
{
    FMaps.push_back(TMapInfo{CatalogueMap(std::move(map)), CatalogueGame(game)});
}

void TMapCatalogue::Clear()
{
    FMaps.clear();
    FHasHipnotic = false;
    FHasRogue = false;
}
