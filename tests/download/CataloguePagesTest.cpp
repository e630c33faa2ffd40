// The catalogue API's pages: the check that each is a list of records, and their joining.
#include "tests/QStringPrinter.h"

#include "download/CataloguePages.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The result tells an empty page (0) from text that is no page (no value). Elements need not be
// objects, and white space or a byte order mark around the array is accepted, but a second value
// after it is not.
TEST(CataloguePages, OnlyAJsonArrayIsAPage)
{
    const struct {
        QByteArray Page;
        std::optional<qsizetype> Records;
    } cases[] = {
        {"[]", 0},
        {" \n[{\"a\": 1}, {}, 3]\r\n", 3},
        {"\xEF\xBB\xBF[{}]", 1},
        {"{}", std::nullopt},
        {"[{}, ", std::nullopt},
        {"[] []", std::nullopt},
        {"<files></files>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonArrayLength(c.Page), c.Records) << c.Page.toStdString();
}

TEST(CataloguePages, JoinedPagesHoldEveryElementInOrder)
{
    // Brackets and commas inside strings must not be taken for structure, and the two empty pages
    // must leave no stray comma. The elements number 2 + 0 + 0 + 1 + 1 = 4.
    const QList<QByteArray> pages = {
        "[{\"n\": 1},\n {\"n\": \"[2]\"}]\n", "[]", " \t[ ]", "\xEF\xBB\xBF[3]", "[\"4,\"]",
    };
    QJsonArray expected;
    for (const QByteArray& page : pages)
        for (const QJsonValue element : QJsonDocument::fromJson(page).array())
            expected.append(element);
    // A page that Qt could not parse would add nothing to expected, so the count is checked before
    // anything is compared with it.
    ASSERT_EQ(expected.size(), 4);
    const QByteArray joined = JoinJsonArrays(pages);
    EXPECT_EQ(JsonArrayLength(joined), 4) << joined.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(joined).array(), expected);
    EXPECT_EQ(JoinJsonArrays({}), "[]");
}

}   // namespace
