#include "vocabulary/AsciiCase.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(AsciiCase, TextRulesLeaveOtherLettersAlone)
{
    EXPECT_EQ(LowerAsciiLetters(u"AbZ@[`\u00C4\u0130"), QString::fromUtf8("abz@[`\u00C4\u0130"));
    EXPECT_TRUE(SameTextIgnoringAsciiCase(u"E1M1 of (ID1)", u"e1m1 OF (id1)"));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(u"\u00C4", u"\u00E4"));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(u"@", u"`"));   // one apart from A and a, but not letters
    EXPECT_FALSE(SameTextIgnoringAsciiCase(u"map", u"maps"));
}

TEST(AsciiCase, NamesOrderAsBytesWithLettersRaised)
{
    struct TCase {
        std::string_view A, B;
        int Sign;
    };
    const TCase cases[] = {
        {"PAK0.PAK", "pak0.pak", 0},
        {"", "", 0},
        {"_x", "a", 1},   // '_' lies between the capitals and the small letters
        {"z", "[", -1},   // likewise '[', just after Z
        {"a", "ab", -1},   // a name before every longer name it begins
        {"abd", "ABC", 1},
        {"\xC3\x84", "\xC3\xA4", -1},   // bytes beyond ASCII compare as they stand
    };
    for (const TCase& c : cases) {
        const int order = CompareIgnoringAsciiCase(c.A, c.B);
        EXPECT_EQ((order > 0) - (order < 0), c.Sign) << c.A << " vs " << c.B;
    }
}

}   // namespace
