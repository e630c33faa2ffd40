#include "discovery/MapCatalogue.h"

#include "tests/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

struct TAddCase {
    const char* Game;
    const char* Map;
    const char* StoredGame;
    const char* StoredMap;
    TGameKind Kind;
    bool Start;
};

TEST(MapCatalogue, AddMapNamesBuiltInGamesAndStartMap)
{
    using enum TGameKind;
    const TAddCase cases[] = {
        {"id1", "e1m1", "(id1)", "e1m1", BaseGame, false},
        {"ID1", "START", "(id1)", "(start)", BaseGame, true},
        {"Hipnotic", "hip1m1", "(hipnotic)", "hip1m1", Hipnotic, false},
        {"ROGUE", "Start", "(rogue)", "(start)", Rogue, true},
        // Only whole names count, and only the letters A to Z are compared without case.
        {"mods/id1", "starts", "mods/id1", "starts", Folder, false},
        // Names that look like the built-in entries are what they are: a folder, and a map that is no start map.
        {"(id1)", "(start)", "(id1)", "(start)", Folder, false},
        {"\u0130D1", "\u017Ftart", "\u0130D1", "\u017Ftart", Folder, false},   // dotted capital I, long s
        {"", "", "", "", Folder, false},
    };
    for (const TAddCase& c : cases) {
        SCOPED_TRACE(std::string(c.Game) + " / " + c.Map);
        TMapCatalogue catalogue;
        catalogue.AddMap(QString::fromUtf8(c.Game), QString::fromUtf8(c.Map));
        ASSERT_EQ(catalogue.Maps().size(), 1u);
        EXPECT_EQ(catalogue.Maps()[0].Game, QString::fromUtf8(c.StoredGame));
        EXPECT_EQ(catalogue.Maps()[0].Map, QString::fromUtf8(c.StoredMap));
        EXPECT_EQ(catalogue.Maps()[0].GameKind, c.Kind);
        EXPECT_EQ(catalogue.Maps()[0].Start, c.Start);
    }
}

TEST(MapCatalogue, MapTextsKeepTheirCharactersWhateverTheirEncoding)
{
    // Archives and folders give UTF-8 names, ASCII ones widened straight into the shared block; tests give UTF-16.
    struct TCase {
        QAnyStringView Map;
        QString Stored;
    };
    const TCase cases[] = {
        {QUtf8StringView("caf\xC3\xA9"), QString::fromUtf8("caf\u00E9")},
        {QUtf8StringView("caf\xE9"), QString::fromUtf8("caf\uFFFD")},
        {QUtf8StringView("e1m1"), "e1m1"},
        {QUtf8StringView("\xF0\x9F\x97\xBA"), QString::fromUtf8("\U0001F5FA")},   // two UTF-16 units
        {QUtf8StringView("bad\xFF"), QString::fromUtf8("bad\uFFFD")},
        {QStringView(u"\u00E4pfel"), QString::fromUtf8("\u00E4pfel")},
        {QUtf8StringView("START"), "(start)"},
        {QUtf8StringView("Start"), "(start)"},
    };
    TMapCatalogue catalogue;
    for (const TCase& c : cases)
        catalogue.AddMap("mod", c.Map);
    ASSERT_EQ(catalogue.Maps().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(catalogue.Maps()[i].Map, cases[i].Stored) << i;
        EXPECT_EQ(catalogue.Maps()[i].Game, u"mod") << i;
    }
}

TEST(MapCatalogue, KeepsRepeatsInOrderAndClearEmptiesAll)
{
    TMapCatalogue catalogue;
    catalogue.AddMap("foo", "a");
    catalogue.AddMap("foo", "a");
    catalogue.AddMap("id1", "b");
    ASSERT_EQ(catalogue.Maps().size(), 3u);
    EXPECT_EQ(catalogue.Maps()[1].Map, u"a");
    EXPECT_EQ(catalogue.Maps()[2].Game, u"(id1)");

    catalogue.SetHasHipnotic(true);
    catalogue.SetHasRogue(true);
    catalogue.Clear();
    EXPECT_TRUE(catalogue.Maps().empty());
    EXPECT_FALSE(catalogue.HasHipnotic());
    EXPECT_FALSE(catalogue.HasRogue());

    // Nothing of the earlier maps shows through afterwards.
    catalogue.AddMap("bar", "c");
    ASSERT_EQ(catalogue.Maps().size(), 1u);
    EXPECT_EQ(catalogue.Maps()[0].Map, u"c");
    EXPECT_EQ(catalogue.Maps()[0].Game, u"bar");
}

}   // namespace
