#include "discovery/ListContents.h"

#include "filesystem/FileSystem.h"
#include "tests/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TMapCatalogue CatalogueOf(std::initializer_list<std::pair<const char*, const char*>> gameAndMap)
{
    TMapCatalogue catalogue;
    for (const auto& [game, map] : gameAndMap)
        catalogue.AddMap(QString::fromUtf8(game), QString::fromUtf8(map));
    return catalogue;
}

TEST(ListContents, LookupFindsFirstEntryIgnoringAsciiCase)
{
    const QStringList texts{"alpha", "Beta", "beta", "\u00C4x"};
    EXPECT_EQ(LookupText(texts, u"BETA"), 1);
    EXPECT_EQ(LookupText(texts, u"alpha"), 0);
    EXPECT_EQ(LookupText(texts, u"\u00E4x"), -1);
    EXPECT_EQ(LookupText(texts, u"alph"), -1);
    EXPECT_EQ(LookupText(QStringList(), u"alpha"), -1);
}

TEST(ListContents, GamesListBuiltInsThenEachGameOnce)
{
    TMapCatalogue catalogue = CatalogueOf({
        {"Foo", "a"},
        {"id1", "e1m1"},
        {"foo", "b"},
        {"bar", "c"},
        {"FOO", "d"},
        {"Foo", "e"},
        {"\u00C4rger", "f"},
        {"\u00E4rger", "g"},
        {"mods/foo", "h"},
    });
    EXPECT_EQ(GameListTexts(catalogue),
              QStringList({"(all)", "(id1)", "Foo", "bar", "\u00C4rger", "\u00E4rger", "mods/foo"}));

    catalogue.SetHasHipnotic(true);
    catalogue.SetHasRogue(true);
    EXPECT_EQ(GameListTexts(catalogue).mid(0, 5), QStringList({"(all)", "(id1)", "(hipnotic)", "(rogue)", "Foo"}));
}

TEST(ListContents, GamesListShowsExpansionOfAMapWithoutItsFlag)
{
    const TMapCatalogue catalogue = CatalogueOf({{"rogue", "r1m1"}, {"HIPNOTIC", "hip1m1"}});
    EXPECT_EQ(GameListTexts(catalogue), QStringList({"(all)", "(id1)", "(rogue)", "(hipnotic)"}));
    EXPECT_EQ(GameListTexts(TMapCatalogue()), QStringList({"(all)", "(id1)"}));
}

TEST(ListContents, MapsListForOneGameMatchesItsNameExactly)
{
    const TMapCatalogue catalogue = CatalogueOf({
        {"foo", "bar"},
        {"Foo", "other"},
        {"foo", "start"},
        {"id1", "e1m1"},
        {"foo", "bar"},
    });
    EXPECT_EQ(MapListTexts(catalogue, "foo"), QStringList({"bar", "(start)", "bar"}));
    EXPECT_EQ(MapListTexts(catalogue, "Foo"), QStringList({"other"}));
    EXPECT_EQ(MapListTexts(catalogue, "(id1)"), QStringList({"e1m1"}));
    EXPECT_EQ(MapListTexts(catalogue, "(rogue)"), QStringList());
}

TEST(ListContents, MapsListForAllNamesTheGameAndSkipsStartMaps)
{
    const TMapCatalogue catalogue =
        CatalogueOf({{"id1", "e1m1"}, {"id1", "start"}, {"mods/x", "dm/arena"}, {"id1", "e1m1"}});
    EXPECT_EQ(MapListTexts(catalogue, "(all)"), QStringList({"e1m1 of (id1)", "dm/arena of mods/x", "e1m1 of (id1)"}));
    // Only the exact text means every game.
    EXPECT_EQ(MapListTexts(catalogue, "(ALL)"), QStringList());
}

TEST(ListContents, DefaultMapFollowsStartThenOnlyEntryThenGameName)
{
    struct TCase {
        QStringList Texts;
        QString Game;
        int Expected;
    };
    const TCase cases[] = {
        {{"(START)", "a", "foo"}, "foo", 0},   // start wins over the game's own name, case ignored
        {{"a", "b", "(start)"}, "x", 2},
        {{"e1m1 of (id1)"}, "(all)", 0},   // the only entry
        {{"bar", "Foo", "zed"}, "foo", 1},   // the game's own name in another case
        {{"bar", "baz"}, "foo", -1},
        {{}, "foo", -1},
        {{"a of (all)", "b of x"}, "(all)", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts.join(',').toStdString() + " / " + c.Game.toStdString());
        EXPECT_EQ(DefaultMapIndex(c.Texts, c.Game), c.Expected);
    }
}

TEST(ListContents, AnEntryOfTheAllListNamesItsOwnGameAndMap)
{
    // Names may themselves hold " of ": the entry is matched whole, never cut at a guess.
    const TMapCatalogue catalogue = CatalogueOf({
        {"id1", "e1m1"},
        {"mymod", "mymap"},
        {"house of pain", "arena"},
        {"b", "a of b"},
        {"mods/x", "end of days"},
    });
    const struct {
        const char16_t* Entry;
        std::optional<TGameAndMap> Expected;
    } cases[]{
        {u"e1m1 of (id1)", TGameAndMap{"(id1)", "e1m1"}},
        {u"mymap of mymod", TGameAndMap{"mymod", "mymap"}},
        {u"arena of house of pain", TGameAndMap{"house of pain", "arena"}},
        {u"a of b of b", TGameAndMap{"b", "a of b"}},
        {u"end of days of mods/x", TGameAndMap{"mods/x", "end of days"}},
        {u"MYMAP of mymod", std::nullopt},   // the entry's own text, exactly
        {u"mymap", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TGameAndMap> found = GameAndMapOfAllEntry(catalogue, c.Entry);
        ASSERT_EQ(found.has_value(), c.Expected.has_value()) << QString::fromUtf16(c.Entry).toStdString();
        if (found) {
            EXPECT_EQ(found->Game, c.Expected->Game);
            EXPECT_EQ(found->Map, c.Expected->Map);
        }
    }
}

}   // namespace

namespace {

TEST(ListContents, MapLocationsFollowTheListTextsIntoRowOrder)
{
    TMapCatalogue catalogue;
    catalogue.AddArchivedMap("foo", "b", "foo/pak0.pak", 12, 100);
    catalogue.AddArchivedMap("foo", "start", "foo/pak0.pak", 112, 50);
    catalogue.AddMap("bar", "placeless");
    catalogue.AddLooseMap("foo", "a", "foo/maps", "a.BSP");
    catalogue.AddLooseMap("foo", "b", "foo/maps", "b.bsp");
    const TMapLocation archivedB{"foo/pak0.pak", 12, 100};
    const TMapLocation archivedStart{"foo/pak0.pak", 112, 50};
    const TMapLocation looseA{JoinPath("foo/maps", "a.BSP"), 0, std::nullopt};
    const TMapLocation looseB{JoinPath("foo/maps", "b.bsp"), 0, std::nullopt};

    const struct {
        QString Game;
        QStringList Rows;   // the list's texts sorted
        std::vector<std::optional<TMapLocation>> Expected;
    } cases[] = {
        // The two maps b keep their catalogue order.
        {"foo", {"(start)", "a", "b", "b"}, {archivedStart, looseA, archivedB, looseB}},
        {"(all)", {"a of foo", "b of foo", "b of foo", "placeless of bar"}, {looseA, archivedB, looseB, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Game.toStdString());
        const QStringList texts = MapListTexts(catalogue, c.Game);
        const std::vector<std::optional<TMapLocation>> locations = MapListLocations(catalogue, c.Game);
        ASSERT_EQ(locations.size(), std::size_t(texts.size()));
        EXPECT_EQ(LocationsInRowOrder(c.Rows, texts, locations), c.Expected);
    }
}

TEST(ListContents, RowsWithoutATextOfTheCatalogueHaveNoLocation)
{
    const TMapLocation only{"pak0.pak", 12, 3};
    EXPECT_EQ(LocationsInRowOrder({"a", "a", "b"}, {"a"}, {only}),
              (std::vector<std::optional<TMapLocation>>{only, std::nullopt, std::nullopt}));
}

}   // namespace
