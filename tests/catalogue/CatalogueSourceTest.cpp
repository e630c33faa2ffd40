// The catalogue's URLs: the API's query survives encoding, and paging changes nothing but rows and start.
#include "tests/QStringPrinter.h"

#include "catalogue/CatalogueSource.h"
#include "catalogue/Release.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Checks how the catalogue's addresses are built, paged and recognised, by comparing URLs and
// without fetching anything. Search is the wanted query in decoded form: the first test finds it
// in the default URL, and the paging test finds it again after a page was set. The page and
// screenshot tables compare the fully encoded result, so that a character decoded on the way, or
// encoded twice, shows as a difference.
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
    // The old rows and start go wherever they stood, and the new pair is appended in that order.
    // In the second case start=5 and rows=9 vanish, while rowsx=1 stays because only the whole
    // name matches, and %2B stays encoded. The first case cuts rows=1000 out of the default query
    // and appends the new pair to what is left, so it needs a page size of 1000 that stands last
    // there.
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
    // The first page, with start 0, must still carry the search unharmed once it is decoded.
    EXPECT_EQ(QUrlQuery(CataloguePageUrl(DefaultCatalogueUrl(), 0, 10)).queryItemValue("q", QUrl::FullyDecoded),
              Search);
}

TEST(CatalogueSource, OnlyTheApisShapeIsPaged)
{
    // The host, the port and a leading folder do not matter: a path ending in /api/v1/ together
    // with a query makes an API.
    const struct {
        QUrl Source;
        bool Api;
    } cases[] = {
        {DefaultCatalogueUrl(), true},
        {QUrl("http://127.0.0.1:8080/api/v1/?q=type%3Amap"), true},
        {QUrl("https://mirror.example.org/quake/api/v1/?q=x&rows=10"), true},
        {QUrl("https://www.quaddicted.com/api/v1/"), false},   // no query: a document like any other
        {QUrl("https://example.org/catalogue.json?q=x"), false},
        {XmlCatalogueUrl(), false},
        {QUrl(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCatalogueApi(c.Source), c.Api) << c.Source.toString().toStdString();
}

TEST(CatalogueSource, ScreenshotsComeFromTheSourcesOwnSiteAndStayFileNamesThere)
{
    // The folder is taken beside the source document without its query, and the ending .zip, in
    // either case, becomes .jpg. Slashes and colons in a file name are percent-encoded:
    // ../../etc/x.zip turns into the single segment ..%2F..%2Fetc%2Fx.jpg, which cannot climb out
    // of the folder or name another host.
    const struct {
        QUrl Source;
        QString FileName;
        QString Screenshot;
    } cases[] = {
        {QUrl(), "castle.zip", "https://www.quaddicted.com/reviews/screenshots/castle.jpg"},
        // Stored as if named, as earlier versions did: still the default source.
        {QUrl(DefaultCatalogueUrl().toString()), "castle.zip",
         "https://www.quaddicted.com/reviews/screenshots/castle.jpg"},
        {QUrl("http://127.0.0.1:8080/quake/catalogue.json"), "castle.ZIP",
         "http://127.0.0.1:8080/quake/screenshots/castle.jpg"},
        {QUrl("https://example.org/db.xml?fresh=1"), "a b.zip", "https://example.org/screenshots/a%20b.jpg"},
        {QUrl("https://example.org/db.json"), "../../etc/x.zip",
         "https://example.org/screenshots/..%2F..%2Fetc%2Fx.jpg"},
        {QUrl("https://example.org/db.json"), "//evil.example.com/x.zip",
         "https://example.org/screenshots/%2F%2Fevil.example.com%2Fx.jpg"},
        {QUrl("https://example.org/db.json"), "http:x.zip", "https://example.org/screenshots/http%3Ax.jpg"},
    };
    for (const auto& c : cases) {
        TRelease release;
        release.FileName = c.FileName;
        const QUrl screenshot = release.ScreenshotUrl(ScreenshotFolder(c.Source));
        EXPECT_EQ(screenshot.toString(QUrl::FullyEncoded), c.Screenshot) << c.FileName.toStdString();
        EXPECT_EQ(screenshot.host(), IsDefaultSource(c.Source) ? "www.quaddicted.com" : c.Source.host());
    }
}

}   // namespace
