// The catalogue's URLs: the API's query survives encoding, and paging changes nothing but rows and start.
#include "tests/QStringPrinter.h"

#include "catalogue/CatalogueSource.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const QString Search = QStringLiteral(R"(+tags:"game_mode=singleplayer" +tags:"game=quake")");

TEST(CatalogueSource, TheDefaultAsksTheApiForQuakeSinglePlayerRecords)
{
    const QUrl url = DefaultCatalogueUrl();
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), "https://www.quaddicted.com/api/v1/");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("q", QUrl::FullyDecoded), Search);
    EXPECT_EQ(query.queryItemValue("rows"), QString::number(CatalogueApiPageRows));
    // A '+' left bare in a query is a blank to the server: the search must carry it as %2B.
    const QByteArray encoded = url.toEncoded();
    EXPECT_FALSE(encoded.contains('+')) << encoded.constData();
    EXPECT_FALSE(encoded.contains(' ')) << encoded.constData();
    EXPECT_TRUE(encoded.contains("q=%2Btags")) << encoded.constData();
}

TEST(CatalogueSource, APageSetsRowsAndStartAndKeepsTheRest)
{
    const struct {
        QUrl Base;
        QString Query;
    } cases[] = {
        {DefaultCatalogueUrl(),
         DefaultCatalogueUrl().query(QUrl::FullyEncoded).replace("rows=1000", "") + "rows=500&start=2000"},
        {QUrl("https://example.org/api?start=5&sort=title%2Basc&rows=9&rowsx=1"),
         "sort=title%2Basc&rowsx=1&rows=500&start=2000"},
        {QUrl("https://example.org/catalogue.json"), "rows=500&start=2000"},
    };
    for (const auto& c : cases) {
        const QUrl page = CataloguePageUrl(c.Base, 2000, 500);
        EXPECT_EQ(page.query(QUrl::FullyEncoded), c.Query) << c.Base.toString().toStdString();
        EXPECT_EQ(page.toString(QUrl::RemoveQuery), c.Base.toString(QUrl::RemoveQuery));
    }
    EXPECT_EQ(QUrlQuery(CataloguePageUrl(DefaultCatalogueUrl(), 0, 10)).queryItemValue("q", QUrl::FullyDecoded),
              Search);
}

}   // namespace
