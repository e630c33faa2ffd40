/*
 * Checks how a map catalogue becomes the rows of the games list and the maps list, and how a row
 * leads back to its game, map or location. The tests build small catalogues in memory, so no
 * folder is walked. Both kinds of rows carry Texts to show and Items that say what the rows stand
 * for, game choices in one and indexes into the catalogue's maps in the other. The order in which
 * maps are added matters, since it decides which spelling of a game is shown and how equal rows
 * are ordered.
 */
#include "discovery/ListContents.h"

#include "filesystem/FileSystem.h"
#include "tests/QStringPrinter.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using TKind = TGameChoice::TKind;

// Pairs are game first, map second, the reverse of MapsOf in the discovery fixtures. They are
// added in the order written, so the first pair is catalogue map 0.
TMapCatalogue CatalogueOf(std::initializer_list<std::pair<const char*, const char*>> gameAndMap)
{
    TMapCatalogue catalogue;
    for (const auto& [game, map] : gameAndMap)
        catalogue.AddMap(QString::fromUtf8(game), QString::fromUtf8(map));
    return catalogue;
}

// The (game, map) of each row's catalogue map, in row order.
std::vector<std::pair<QString, QString>> MapsOfRows(const TMapCatalogue& catalogue, const TMapRows& rows)
{
    std::vector<std::pair<QString, QString>> maps;
    // Items are indexes into catalogue.Maps(), not row numbers, so they go with the catalogue the
    // rows were made from.
    for (const std::uint32_t map : rows.Items)
        maps.emplace_back(catalogue.Maps()[map].Game.toString(), catalogue.Maps()[map].Map.toString());
    return maps;
}

// The rows are sorted under the C locale's order (letter case folded), whatever the machine's locale.
class ListContents : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so TearDown must put it back or later tests
    // would sort under this one.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(FSaved); }

private:
    // A default-constructed QLocale copies the current default. As a member it is made before
    // SetUp runs, so it holds the locale from before the change.
    QLocale FSaved;
};

TEST_F(ListContents, LookupFindsFirstEntryIgnoringAsciiCase)
{
    // BETA finds row 1, the first of two matches. Only ASCII letters are folded, so the two cases
    // of A with umlaut differ, and "alph" fails because the whole text must match.
    const QStringList texts{"alpha", "Beta", "beta", "\u00C4x"};
    EXPECT_EQ(LookupText(texts, u"BETA"), 1);
    EXPECT_EQ(LookupText(texts, u"alpha"), 0);
    EXPECT_EQ(LookupText(texts, u"\u00E4x"), -1);
    EXPECT_EQ(LookupText(texts, u"alph"), -1);
    EXPECT_EQ(LookupText(QStringList(), u"alpha"), -1);
}

TEST_F(ListContents, GamesListBuiltInsThenEachGameOnceInListOrder)
{
    // Nine maps give seven rows: the four spellings of foo share one row under the first, Foo,
    // while the two umlaut names stay apart. "(all)" comes on top of the games found.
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
    const TGameRows rows = GameRows(catalogue);
    EXPECT_EQ(rows.Texts, QStringList({"(all)", "(id1)", "bar", "Foo", "mods/foo", "\u00C4rger", "\u00E4rger"}));
    ASSERT_EQ(rows.Items.size(), 7u);
    EXPECT_EQ(rows.Items[0], TGameChoice{TKind::All});
    EXPECT_EQ(rows.Items[1], TGameChoice{TKind::BaseGame});
    EXPECT_EQ(rows.Items[3], (TGameChoice{TKind::Folder, "Foo"}));
    // Texts and Items run in parallel: the same row number must give a game and its own text.
    for (std::size_t row = 0; row < rows.Items.size(); ++row)
        EXPECT_EQ(GameText(rows.Items[row]), rows.Texts[qsizetype(row)]);

    // The flags alone bring the expansions into the list; this catalogue has no map of either.
    catalogue.SetHasHipnotic(true);
    catalogue.SetHasRogue(true);
    EXPECT_EQ(GameRows(catalogue).Texts.mid(0, 5), QStringList({"(all)", "(hipnotic)", "(id1)", "(rogue)", "bar"}));
}

TEST_F(ListContents, GamesListShowsExpansionOfAMapWithoutItsFlag)
{
    // The other way round: no flag is set, and a map is enough to list its expansion, even with
    // the folder spelled HIPNOTIC.
    const TMapCatalogue catalogue = CatalogueOf({{"rogue", "r1m1"}, {"HIPNOTIC", "hip1m1"}});
    const TGameRows rows = GameRows(catalogue);
    EXPECT_EQ(rows.Texts, QStringList({"(all)", "(hipnotic)", "(id1)", "(rogue)"}));
    EXPECT_EQ(rows.Items[1], TGameChoice{TKind::Hipnotic});
    EXPECT_EQ(rows.Items[3], TGameChoice{TKind::Rogue});
    EXPECT_EQ(GameRows(TMapCatalogue()).Texts, QStringList({"(all)", "(id1)"}));
}

TEST_F(ListContents, AGameFolderIsOneWhateverItsNameBeginsWith)
{
    // Only what a game is makes it a built-in one: parentheses in a folder's name make it no less a folder.
    const TMapCatalogue catalogue = CatalogueOf({{"(weird)mod", "w1"}, {"(weird)mod", "w2"}, {"id1", "e1m1"}});
    const TGameRows rows = GameRows(catalogue);
    const auto weird = std::find(rows.Texts.begin(), rows.Texts.end(), "(weird)mod");
    ASSERT_NE(weird, rows.Texts.end());
    // The position found in Texts is used in Items, which works because the two are parallel.
    const TGameChoice game = rows.Items[std::size_t(weird - rows.Texts.begin())];
    EXPECT_EQ(game, (TGameChoice{TKind::Folder, "(weird)mod"}));
    const TMapRows maps = MapRows(catalogue, game);
    EXPECT_EQ(maps.Texts, QStringList({"w1", "w2"}));
    // GameOfMap takes a catalogue index, which is what Items holds, and must give back the choice
    // the rows were made for.
    EXPECT_EQ(GameOfMap(catalogue, maps.Items[0]), game);
    EXPECT_EQ(GameOfMap(catalogue, MapRows(catalogue, {TKind::BaseGame}).Items[0]), TGameChoice{TKind::BaseGame});
}

TEST_F(ListContents, TheTextOfAGameTellsWhichGameItIsAndItsFolder)
{
    const struct {
        QString Text;
        TGameChoice Game;
        QString Folder;
    } cases[] = {
        {"(all)", {TKind::All}, ""},
        {"(id1)", {TKind::BaseGame}, "id1"},
        {"(hipnotic)", {TKind::Hipnotic}, "hipnotic"},
        {"(rogue)", {TKind::Rogue}, "rogue"},
        {"mymod", {TKind::Folder, "mymod"}, "mymod"},
        {"(weird)mod", {TKind::Folder, "(weird)mod"}, "(weird)mod"},
        {"(ALL)", {TKind::Folder, "(ALL)"}, "(ALL)"},   // the texts of the built-in games are exact
    };
    // Text to game and game to text are checked as inverses, so a stored or typed text survives
    // the round trip. "(all)" has no folder and gives an empty name.
    for (const auto& c : cases) {
        EXPECT_EQ(GameOfText(c.Text), c.Game) << c.Text.toStdString();
        EXPECT_EQ(GameText(c.Game), c.Text);
        EXPECT_EQ(GameFolderName(c.Game), c.Folder) << c.Text.toStdString();
    }
}

TEST_F(ListContents, MapsListForOneGameMatchesItsNameExactly)
{
    const TMapCatalogue catalogue = CatalogueOf({
        {"foo", "bar"},
        {"Foo", "other"},
        {"foo", "start"},
        {"id1", "e1m1"},
        {"foo", "bar"},
    });
    // Two maps named bar stay two rows, as duplicates are not merged. The start map is shown as
    // "(start)", which sorts ahead of letters.
    EXPECT_EQ(MapRows(catalogue, {TKind::Folder, "foo"}).Texts, QStringList({"(start)", "bar", "bar"}));
    // Foo and foo share a row in the games list, but here each spelling has its own maps.
    EXPECT_EQ(MapRows(catalogue, {TKind::Folder, "Foo"}).Texts, QStringList({"other"}));
    EXPECT_EQ(MapRows(catalogue, {TKind::BaseGame}).Texts, QStringList({"e1m1"}));
    EXPECT_EQ(MapRows(catalogue, {TKind::Rogue}).Texts, QStringList());
    // A folder named like a built-in game is not that game.
    EXPECT_EQ(MapRows(catalogue, {TKind::Folder, "(id1)"}).Texts, QStringList());
}

TEST_F(ListContents, EachRowOfTheAllListStandsForItsOwnMap)
{
    // Names may themselves hold " of ": the row knows its map, whatever its text could be read as.
    const TMapCatalogue catalogue = CatalogueOf({
        {"id1", "e1m1"},
        {"id1", "start"},
        {"house of pain", "arena"},
        {"b", "a of b"},
        {"a of b", "a"},
        {"mods/x", "dm/arena"},
    });
    const TMapRows rows = MapRows(catalogue, {TKind::All});
    // Six maps give five rows, because start is left out when all games are shown. Sorting goes by
    // the whole text: "a of a of b" comes first although its map was added fifth.
    EXPECT_EQ(rows.Texts, QStringList({"a of a of b", "a of b of b", "arena of house of pain", "dm/arena of mods/x",
                                       "e1m1 of (id1)"}));
    // The texts alone could be split in more than one way, so the maps behind the rows are
    // compared too.
    EXPECT_EQ(
        MapsOfRows(catalogue, rows),
        (std::vector<std::pair<QString, QString>>{
            {"a of b", "a"}, {"b", "a of b"}, {"house of pain", "arena"}, {"mods/x", "dm/arena"}, {"(id1)", "e1m1"}}));
}

TEST_F(ListContents, DefaultMapFollowsStartThenOnlyEntryThenGameName)
{
    // The rows are ordered by rule: start first, then a single entry, then a map named like the
    // game. In the first case foo holds a map foo and a map START, and START wins.
    const struct {
        const char* Name;
        TMapCatalogue Catalogue;
        TGameChoice Game;
        QString Expected;   // the selected row's text, empty for none
    } cases[] = {
        {"start wins over the game's own name", CatalogueOf({{"foo", "a"}, {"foo", "foo"}, {"foo", "START"}}),
         TGameChoice{TKind::Folder, "foo"}, "(start)"},
        {"the only entry", CatalogueOf({{"id1", "e1m1"}}), TGameChoice{TKind::All}, "e1m1 of (id1)"},
        {"the game's own name in another case", CatalogueOf({{"foo", "bar"}, {"foo", "Foo"}, {"foo", "zed"}}),
         TGameChoice{TKind::Folder, "foo"}, "Foo"},
        {"nothing applies", CatalogueOf({{"foo", "bar"}, {"foo", "baz"}}), TGameChoice{TKind::Folder, "foo"}, ""},
        {"no maps", CatalogueOf({}), TGameChoice{TKind::Folder, "foo"}, ""},
        {"every game has no name of its own", CatalogueOf({{"x", "(all)"}, {"x", "b"}}), TGameChoice{TKind::All}, ""},
        // A map file named "(start)" is no start map.
        {"a map named like the start entry", CatalogueOf({{"foo", "(start)"}, {"foo", "b"}}),
         TGameChoice{TKind::Folder, "foo"}, ""},
    };
    for (const auto& c : cases) {
        const TMapRows rows = MapRows(c.Catalogue, c.Game);
        // The result is a row number, negative when no rule applies; the check below turns that
        // into an empty text before indexing Texts.
        const int row = DefaultMapRow(c.Catalogue, rows, c.Game);
        EXPECT_EQ(row < 0 ? QString() : rows.Texts[row], c.Expected) << c.Name;
    }
}

TEST_F(ListContents, MapLocationsFollowTheRows)
{
    TMapCatalogue catalogue;
    catalogue.AddArchivedMap("foo", "b", "foo/pak0.pak", 12, 100);
    catalogue.AddArchivedMap("foo", "start", "foo/pak0.pak", 112, 50);
    // Added without a place, so its location must be std::nullopt rather than an empty one.
    catalogue.AddMap("bar", "placeless");
    catalogue.AddLooseMap("foo", "a", "foo/maps", "a.BSP");
    catalogue.AddLooseMap("foo", "b", "foo/maps", "b.bsp");
    const TMapLocation archivedB{"foo/pak0.pak", 12, 100};
    const TMapLocation archivedStart{"foo/pak0.pak", 112, 50};
    // A loose map's location joins folder and file name with the extension's case kept, a.BSP,
    // since that is the name on disk. It has offset 0 and no size.
    const TMapLocation looseA{JoinPath("foo/maps", "a.BSP"), 0, std::nullopt};
    const TMapLocation looseB{JoinPath("foo/maps", "b.bsp"), 0, std::nullopt};

    const struct {
        TGameChoice Game;
        // One entry per row, in row order. The list of all games has four, since start is not
        // shown there: a, the two maps b, then placeless.
        std::vector<std::optional<TMapLocation>> Expected;
    } cases[] = {
        // The two maps b keep their catalogue order.
        {{TKind::Folder, "foo"}, {archivedStart, looseA, archivedB, looseB}},
        {{TKind::All}, {looseA, archivedB, looseB, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GameText(c.Game).toStdString());
        EXPECT_EQ(MapLocations(catalogue, MapRows(catalogue, c.Game).Items), c.Expected);
    }
}

}   // namespace
