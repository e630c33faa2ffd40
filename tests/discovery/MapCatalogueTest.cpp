#include "discovery/MapCatalogue.h"

#include <gtest/gtest.h>

namespace {

struct TAddCase {
    const char* Game;
    const char* Map;
    const char* StoredGame;
    const char* StoredMap;
};

TEST(MapCatalogue, AddMapNamesBuiltInGamesAndStartMap)
{
    const TAddCase cases[] = {
        {"id1", "e1m1", "(id1)", "e1m1"},
        {"ID1", "START", "(id1)", "(start)"},
        {"Hipnotic", "hip1m1", "(hipnotic)", "hip1m1"},
        {"ROGUE", "Start", "(rogue)", "(start)"},
        // Only whole names count, and only the letters A to Z are compared without case.
        {"mods/id1", "starts", "mods/id1", "starts"},
        {"id1x", "(start)", "id1x", "(start)"},
        {"\u0130D1", "\u017Ftart", "\u0130D1", "\u017Ftart"},  // dotted capital I, long s
        {"", "", "", ""},
    };
    for (const TAddCase& c : cases) {
        SCOPED_TRACE(std::string(c.Game) + " / " + c.Map);
        TMapCatalogue catalogue;
        catalogue.AddMap(QString::fromUtf8(c.Game), QString::fromUtf8(c.Map));
        ASSERT_EQ(catalogue.FMaps.size(), 1u);
        EXPECT_EQ(catalogue.FMaps[0].Game, QString::fromUtf8(c.StoredGame));
        EXPECT_EQ(catalogue.FMaps[0].Map, QString::fromUtf8(c.StoredMap));
    }
}

TEST(MapCatalogue, KeepsRepeatsInOrderAndClearEmptiesAll)
{
    TMapCatalogue catalogue;
    catalogue.AddMap("foo", "a");
    catalogue.AddMap("foo", "a");
    catalogue.AddMap("id1", "b");
    ASSERT_EQ(catalogue.FMaps.size(), 3u);
    EXPECT_EQ(catalogue.FMaps[1].Map, "a");
    EXPECT_EQ(catalogue.FMaps[2].Game, "(id1)");

    catalogue.FHasHipnotic = true;
    catalogue.FHasRogue = true;
    catalogue.Clear();
    EXPECT_TRUE(catalogue.FMaps.empty());
    EXPECT_FALSE(catalogue.FHasHipnotic);
    EXPECT_FALSE(catalogue.FHasRogue);
}

} // namespace
