#include "discovery/ListOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Sorts texts into list order, as the lists' rows follow the order handed back.
void SortListTexts(QStringList& texts)
{
    QStringList sorted;
    for (const std::uint32_t position : ListOrder(texts))
        sorted.push_back(texts[qsizetype(position)]);
    texts = sorted;
}

// The lists follow the default locale; each test names the one it sorts under and restores the old one.
class ListOrder : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    void TearDown() override { QLocale::setDefault(FSaved); }

private:
    QLocale FSaved;
};

TEST_P(ListOrder, ParenthesisedEntriesComeBeforeLettersAndDigits)
{
    QStringList texts{"zed", "1x", "(id1)", "Alpha", "9", "(all)", "b", "(start)", "\u00E4"};
    SortListTexts(texts);
    ASSERT_EQ(texts.size(), 9);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(texts[i].startsWith(u'(')) << texts.join(' ').toStdString();
    EXPECT_LT(texts.indexOf("1x"), texts.indexOf("Alpha"));
    EXPECT_LT(texts.indexOf("Alpha"), texts.indexOf("b"));
    EXPECT_LT(texts.indexOf("b"), texts.indexOf("zed"));
}

TEST_P(ListOrder, IgnoresCaseAndKeepsEqualTextsInTheirOrder)
{
    QStringList texts{"b", "B", "a", "Zed", "zed", "A", "ZED", "c"};
    SortListTexts(texts);
    EXPECT_EQ(texts, QStringList({"a", "A", "b", "B", "c", "Zed", "zed", "ZED"}));
}

TEST_P(ListOrder, AgreesWithTheListCollator)
{
    // Letters whose case folding Qt treats specially: sharp s and ligatures (no one-character folding), a title-case
    // letter, a character outside the basic plane with a case (Deseret), and one without.
    QStringList input{"e1m1 of (id1)",
                      "E1M2 of (id1)",
                      "dm/arena of mods/x",
                      "\u00C4rger",
                      "arg",
                      "[x",
                      "(start)",
                      "~t",
                      "a b",
                      "ab",
                      "10",
                      "9",
                      "\u00E9t\u00E9",
                      "ete",
                      "_u",
                      "",
                      "stra\u00DFe",
                      "strasse",
                      "STRASSE",
                      "\uFB01x",
                      "fix",
                      "\u01C5a",
                      "\u01C6b",
                      "\u01C4c",
                      "\U00010400x",
                      "\U00010428y",
                      "\U0001D400",
                      "\uFF21",
                      "\uFF41b",
                      "\u0130",
                      "i"};
    input.push_back(QStringLiteral("z") + QChar(0xD800));   // a lone surrogate
    QStringList texts = input;
    SortListTexts(texts);
    const QCollator collator = ListCollator();
    for (qsizetype i = 1; i < texts.size(); ++i)
        EXPECT_LE(collator.compare(texts[i - 1], texts[i]), 0)
            << texts[i - 1].toStdString() << " | " << texts[i].toStdString();
    QStringList expectedContent = input;
    expectedContent.sort();
    QStringList content = texts;
    content.sort();
    EXPECT_EQ(content, expectedContent);
}

INSTANTIATE_TEST_SUITE_P(Locales, ListOrder, ::testing::Values("C", "en_US", "de_DE"));

}   // namespace
