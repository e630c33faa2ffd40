// The catalogue fetched from its source: the API's pages joined into one array, the XML document when the API fails,
// any other address fetched whole, and nothing beyond the largest size taken.
#include "tests/QStringPrinter.h"

#include "download/CatalogueFetch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "tests/download/NetworkTest.h"

#include <gtest/gtest.h>

namespace {

// No JSON array, so a document equal to this can only have come from the XML address and not from
// joined pages.
const QByteArray Xml = "<?xml version=\"1.0\"?>\n<files><file id=\"foo\" type=\"1\"/></files>\n";

// Records that differ by their index, so that a lost, doubled or misplaced one shows when arrays
// are compared. Record 7 has 63 zeros and a 7 as its sha256 and the title "Map 7".
QJsonArray Records(int count)
{
    QJsonArray records;
    for (int i = 0; i < count; ++i)
        records.append(QJsonObject{{"sha256", QStringLiteral("%1").arg(i, 64, 10, QChar('0'))},
                                   {"tags", QJsonArray{QStringLiteral("title=Map %1").arg(i)}}});
    return records;
}

QByteArray Text(const QJsonArray& records)
{
    return QJsonDocument(records).toJson();
}

// The three arguments of the Finished signal, in their order.
struct TOutcome {
    bool Ok = false;
    QByteArray Document;
    QString Error;
};

class CatalogueFetch : public TNetworkTest {
protected:
    // Runs one fetch to its end. The fallback address is given on each call, also where
    // isDefaultApi is false and it must stay unused.
    TOutcome Fetch(const QUrl& url, bool isDefaultApi, int rowsPerPage = 2)
    {
        QSignalSpy finished(&Fetcher, &TCatalogueFetch::Finished);
        Fetcher.Start(url, isDefaultApi, Server.Url("/quaddicted_database.xml"), rowsPerPage);
        // The wait counts only signals that come after it begins, so Finished has to arrive
        // through the event loop and not from within Start. A fetch that never ends gives "<no
        // end>" in place of an error text.
        if (!finished.wait(WaitMs))
            return {false, {}, "<no end>"};
        EXPECT_EQ(finished.size(), 1);
        return {finished[0][0].toBool(), finished[0][1].toByteArray(), finished[0][2].toString()};
    }

    // The API's pages for these records, rows at a time, at the addresses the fetch asks for.
    void ServePages(const QJsonArray& records, int rows)
    {
        // The bound is inclusive, so that a full last page is followed by an empty one: 4 records
        // at 2 rows are served at 0, 2 and 4, the last as "[]". With 5 records the starts are the
        // same and the last page holds one.
        for (int start = 0; start <= records.size(); start += rows)
            Server.Answer(Page(start, rows),
                          {.Body = Text(QJsonArray::fromVariantList(records.toVariantList().mid(start, rows)))});
    }

    static QString Page(int start, int rows)
    {
        // The text must match the fetch's request to the letter, parameter order included, for
        // instance "/api?q=all&rows=2&start=4". Otherwise the server has no answer for it.
        return QStringLiteral("/api?q=all&rows=%1&start=%2").arg(rows).arg(start);
    }

    TCatalogueFetch Fetcher{Network};
    const QUrl Api = Server.Url("/api?q=all");
};

TEST_F(CatalogueFetch, ThePagesOfTheApiAreJoinedIntoOneArray)
{
    // A page with fewer records than rows ends the fetch. 5 records at 2 rows come as 2, 2 and 1;
    // 4 come as 2, 2 and 0, since a full page does not tell that it was the last.
    const struct {
        int Records;
        int Rows;
        int Pages;   // asked for
    } cases[] = {
        {5, 2, 3},
        {4, 2, 3},   // the last page is empty
        {1, 2, 1},
        {3, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 records, %2 a page").arg(c.Records).arg(c.Rows).toStdString());
        const QJsonArray records = Records(c.Records);
        ServePages(records, c.Rows);
        // The server's counts run on through the cases, so each case compares against the count
        // before it. Asking for "/api" counts the pages whatever their query.
        const int before = Server.Requests("/api");
        const TOutcome outcome = Fetch(Api, true, c.Rows);
        ASSERT_TRUE(outcome.Ok) << outcome.Error.toStdString();
        // Parsed documents are compared, because the joined text need not have the spacing of
        // toJson.
        EXPECT_EQ(QJsonDocument::fromJson(outcome.Document), QJsonDocument(records));
        EXPECT_EQ(Server.Requests("/api") - before, c.Pages);
        EXPECT_EQ(Server.Requests("/quaddicted_database.xml"), 0);
    }
}

// A server that ignores the rows parameter sends the whole list at once. Here 5 records answer a
// request for 2; asking on from start 2 would bring records again that are already there, so a
// single request must do.
TEST_F(CatalogueFetch, AnApiThatGivesMoreThanAPageGaveThemAll)
{
    const QJsonArray records = Records(5);
    Server.Answer(Page(0, 2), {.Body = Text(records)});
    const TOutcome outcome = Fetch(Api, true, 2);
    ASSERT_TRUE(outcome.Ok) << outcome.Error.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(outcome.Document), QJsonDocument(records));
    EXPECT_EQ(Server.Requests("/api"), 1);
}

TEST_F(CatalogueFetch, WhenTheApiFailsTheXmlDocumentIsFetched)
{
    Server.Answer("/quaddicted_database.xml", {.Body = Xml});
    // Two records fill a page of two rows, which makes the fetch ask for the second page in the
    // last two cases.
    const QByteArray twoRecords = Text(Records(2));
    const struct {
        const char* Name;
        THttpAnswer FirstPage;
        // Matters only where the first page is good. Records already received are then dropped,
        // and the result is the XML document alone, not a mix of both. An empty first page counts
        // as a failure, although an empty later one merely ends the list.
        THttpAnswer SecondPage;
    } cases[] = {
        {"error status", {.Status = 503}, {}},
        {"an object", {.Body = R"({"error": "no such field"})"}, {}},
        {"not JSON", {.Body = "<html><body>Maintenance</body></html>"}, {}},
        {"broken JSON", {.Body = twoRecords.left(twoRecords.size() / 2)}, {}},
        {"no records", {.Body = "[]"}, {}},
        {"cut page", {.Body = twoRecords, .CutAfter = 10}, {}},
        {"a later page missing", {.Body = twoRecords}, {.Status = 404}},
        {"a later page not an array", {.Body = twoRecords}, {.Body = "{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.Answer(Page(0, 2), c.FirstPage);
        Server.Answer(Page(2, 2), c.SecondPage);
        const int before = Server.Requests("/quaddicted_database.xml");
        const TOutcome outcome = Fetch(Api, true, 2);
        EXPECT_TRUE(outcome.Ok) << outcome.Error.toStdString();
        EXPECT_EQ(outcome.Document, Xml);
        EXPECT_EQ(Server.Requests("/quaddicted_database.xml"), before + 1);
    }
}

TEST_F(CatalogueFetch, WhenTheXmlDocumentFailsTooBothAreNamed)
{
    Server.Answer(Page(0, 2), {.Status = 503});
    Server.Answer("/quaddicted_database.xml", {.Status = 404});
    const TOutcome outcome = Fetch(Api, true, 2);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Document, QByteArray());
    // The API is named by the address of the page that failed, with its rows and start, and not by
    // the address given to Start. The two failures are joined by "; " and closed by one full stop.
    EXPECT_EQ(outcome.Error, "Could not fetch the catalogue: " + Server.Url(Page(0, 2)).toDisplayString() +
                                 ": 503 Service Unavailable; " +
                                 Server.Url("/quaddicted_database.xml").toDisplayString() + ": 404 Not Found.");
}

TEST_F(CatalogueFetch, AnotherAddressIsFetchedWholeWhateverItHolds)
{
    // A JSON object would be a failed page for the API. With isDefaultApi false the shape is not
    // looked at, and the bytes come back unchanged.
    const QByteArray object = R"({"not": "a list"})";
    Server.Answer("/mine.json", {.Body = object});
    // Served so that a wrong turn to the fallback would succeed and be noticed by the checks
    // below.
    Server.Answer("/quaddicted_database.xml", {.Body = Xml});
    const TOutcome fetched = Fetch(Server.Url("/mine.json"), false);
    EXPECT_TRUE(fetched.Ok) << fetched.Error.toStdString();
    EXPECT_EQ(fetched.Document, object);
    EXPECT_EQ(Server.Requests("/mine.json?rows=2&start=0"), 0);
    EXPECT_EQ(Server.Requests("/mine.json"), 1);

    // Its failure is its own: the XML document does not stand in for it.
    const TOutcome missing = Fetch(Server.Url("/missing.json"), false);
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Error,
              "Could not fetch the catalogue: " + Server.Url("/missing.json").toDisplayString() + ": 404 Not Found.");
    EXPECT_EQ(Server.Requests("/quaddicted_database.xml"), 0);
}

TEST_F(CatalogueFetch, NoDocumentIsTakenBeyondTheLargestSize)
{
    // Announced beyond the built-in bound, and not sent: refused on the announcement.
    Server.Answer("/huge.json", {.Body = "[]", .ContentLength = MaxCatalogueBytes + 1});
    const TOutcome huge = Fetch(Server.Url("/huge.json"), false);
    EXPECT_FALSE(huge.Ok);
    EXPECT_TRUE(huge.Error.endsWith(QStringLiteral(": the answer is larger than %1 bytes.").arg(MaxCatalogueBytes)))
        << huge.Error.toStdString();

    // The bound holds for the pages together: each below it, together beyond it.
    const QJsonArray records = Records(5);
    ServePages(records, 2);
    // One and a half pages of two records: the first page fits, the second takes the sum to about
    // two pages and past the bound. The API has then failed, and the much shorter XML document
    // still fits.
    const qint64 bound = Text(QJsonArray{records[0], records[1]}).size() * 3 / 2;
    // The bound stays with the Fetcher, so the check of the built-in one has to come before this.
    Fetcher.SetMaxBytes(bound);
    Server.Answer("/quaddicted_database.xml", {.Body = Xml});
    const TOutcome paged = Fetch(Api, true, 2);
    EXPECT_TRUE(paged.Ok) << paged.Error.toStdString();
    EXPECT_EQ(paged.Document, Xml);

    // Without an announced length the size shows only as the bytes arrive; one byte over the bound
    // is enough to be refused.
    Server.Answer("/big.xml", {.Body = QByteArray(bound + 1, 'x'), .ContentLength = THttpAnswer::NoLength});
    const TOutcome big = Fetch(Server.Url("/big.xml"), false);
    EXPECT_FALSE(big.Ok);
    EXPECT_TRUE(big.Error.endsWith(QStringLiteral(": the answer is larger than %1 bytes.").arg(bound)))
        << big.Error.toStdString();
}

TEST_F(CatalogueFetch, CancelEndsWithoutAnswer)
{
    // At one byte every 50 ms the 128 sha256 digits alone take over 6 seconds, so the cancel falls
    // in the middle of the answer.
    Server.Answer(Page(0, 2), {.Body = Text(Records(2)), .ChunkBytes = 1, .ChunkDelayMs = 50});
    QSignalSpy finished(&Fetcher, &TCatalogueFetch::Finished);
    Fetcher.Start(Api, true, Server.Url("/quaddicted_database.xml"), 2);
    // Cancelling before the request has reached the server would leave no answer for it to see
    // abandoned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server.Requests("/api") == 1; }, WaitMs));
    Fetcher.Cancel();
    // The wait also runs the event loop, giving a late Finished or a request for the fallback the
    // chance to show before the next two checks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Server.Abandoned("/api") == 1; }, WaitMs));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(Server.Requests("/quaddicted_database.xml"), 0);
}

}   // namespace
