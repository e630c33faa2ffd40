// Reading values from the store: the Boolean and integer texts, defaults, and keys that lead nowhere.
#include "tests/QStringPrinter.h"

#include "settings/XmlConfig.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Stored is UTF-16 so that the table can hold a letter outside ASCII.
struct TBooleanCase {
    const char16_t* Stored;
    bool Expected;   // read with default true
};

// The last row of the table has U+017F, the long s, which Unicode case folding turns into a plain
// s. A comparison that folds all of Unicode would take it for "false"; the expected default shows
// that only ASCII letters may match in either case.
TEST(ValueReading, BooleanTextsInAnyAsciiCaseElseTheDefault)
{
    const TBooleanCase cases[] = {
        {u"false", false},
        {u"FALSE", false},
        {u"False", false},
        {u"fAlSe", false},
        {u"true", true},
        {u"TRUE", true},
        // everything else falls back to the default, true here and false below
        {u"0", true},
        {u"no", true},
        {u"", true},
        {u" false", true},
        {u"false ", true},
        {u"fal\u017Fe", true},
    };
    // A new store for each row, so no value left by an earlier one can satisfy the check.
    for (const auto& c : cases) {
        TXmlConfig cfg;
        cfg.WriteText("Options/Bpp32Checked", QString::fromUtf16(c.Stored));
        EXPECT_EQ(cfg.ReadBoolean("Options/Bpp32Checked", true), c.Expected)
            << QString::fromUtf16(c.Stored).toStdString();
    }
    // With true as the default, a row expecting true can't tell a recognized text from a fallback.
    // Reading with false separates them: "1" falls back, "tRuE" is recognized.
    TXmlConfig cfg;
    cfg.WriteText("Options/WindowChecked", "1");
    EXPECT_FALSE(cfg.ReadBoolean("Options/WindowChecked", false));
    cfg.WriteText("Options/WindowChecked", "tRuE");
    EXPECT_TRUE(cfg.ReadBoolean("Options/WindowChecked", false));
    EXPECT_FALSE(cfg.ReadBoolean("Options/Missing", false));
}

// No row with a valid number expects 2, so a result of 2 can only be the default.
struct TIntegerCase {
    const char* Stored;
    int Expected;   // read with default 2
};

// A sign comes first, then an optional prefix: $, x or 0x for hexadecimal, % for binary, & for
// octal. So "%101" is 4 + 1 = 5 and "-&17" is -(8 + 7) = -15. Blanks and tabs may lead, but a
// newline or a trailing blank spoils the number. The range applies to the signed result:
// "-$80000000" is INT_MIN, while "$80000000" gives the default instead of wrapping to a negative
// number.
TEST(ValueReading, IntegerTextsWithPrefixesAndRangeElseTheDefault)
{
    const TIntegerCase cases[] = {
        {"3", 3},
        {" 3", 3},
        {"\t 3", 3},
        {"+3", 3},
        {"03", 3},
        {"$3", 3},
        {"-1", -1},
        {"0", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$10", -16},
        {"%101", 5},
        {"&17", 15},
        {"-&17", -15},
        {"0000000000007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"-$80000000", INT_MIN},
        // not a number: the default
        {"", 2},
        {"3 ", 2},
        {"abc", 2},
        {"3a", 2},
        {"- 3", 2},
        {"+-3", 2},
        {"\n3", 2},
        {"$", 2},
        {"0x", 2},
        {"%102", 2},
        {"&8", 2},
        {"$G", 2},
        {"3.0", 2},
        {"1e3", 2},
        {"2147483648", 2},
        {"-2147483649", 2},
        {"$80000000", 2},
        {"$FFFFFFFF", 2},
        {"99999999999999999999", 2},
    };
    for (const auto& c : cases) {
        TXmlConfig cfg;
        cfg.WriteText("Options/Skill", c.Stored);
        EXPECT_EQ(cfg.ReadInteger("Options/Skill", 2), c.Expected) << '"' << c.Stored << '"';
    }
}

TEST(ValueReading, WrittenValuesReadBackInTheirOwnForm)
{
    TXmlConfig cfg;
    // INT_MIN is the delicate one: its digits without the sign exceed INT_MAX.
    for (const int value : {0, 7, -1, INT_MAX, INT_MIN}) {
        cfg.WriteInteger("Options/Skill", value);
        EXPECT_EQ(cfg.ReadInteger("Options/Skill", 2), value);
    }
    // The round trip above would pass with any notation, so the stored text is compared too.
    // Booleans are written with a capital letter, which reading accepts in any case.
    cfg.WriteInteger("Options/Skill", -1);
    EXPECT_EQ(cfg.ReadText("Options/Skill", ""), "-1");
    cfg.WriteBoolean("Options/Bpp32Checked", false);
    EXPECT_EQ(cfg.ReadText("Options/Bpp32Checked", ""), "False");
    cfg.WriteBoolean("Options/Bpp32Checked", true);
    EXPECT_EQ(cfg.ReadText("Options/Bpp32Checked", ""), "True");
}

TEST(ValueReading, MissingTextGivesTheDefaultButAnEmptyOneStaysEmpty)
{
    TXmlConfig cfg;
    EXPECT_EQ(cfg.ReadText("Options/Mode", "(desktop)"), "(desktop)");
    cfg.WriteText("Options/Skill", "2");   // the section exists now, the attribute still does not
    EXPECT_EQ(cfg.ReadText("Options/Mode", "(desktop)"), "(desktop)");
    // An empty text is a value here, whereas ReadBoolean and ReadInteger answer it with their
    // default.
    cfg.WriteText("Options/Mode", "");
    EXPECT_EQ(cfg.ReadText("Options/Mode", "(desktop)"), "");
}

TEST(ValueReading, SectionNamesMatchExactlyIncludingLetterCase)
{
    TXmlConfig cfg;
    cfg.WriteText("options/Mode", "800");
    EXPECT_EQ(cfg.ReadText("Options/Mode", "(desktop)"), "(desktop)");
    // The second name differs only in the attribute's first letter, so attributes are matched by
    // case as well.
    EXPECT_EQ(cfg.ReadText("options/mode", "none"), "none");
    EXPECT_EQ(cfg.ReadText("options/Mode", "none"), "800");
}

}   // namespace
