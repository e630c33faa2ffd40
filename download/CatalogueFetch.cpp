/*
 * Fetches the catalogue page by page or as one document. While paging, an answer goes from Fetched
 * to CheckPage, whose worker thread counts its records, and on to TakePage, which asks for the
 * next page or joins those held. A failed page drops them all and turns the run into a whole fetch
 * of the fallback address; FPaging tells Fetched which kind of answer it has.
 */
#include "download/CatalogueFetch.h"

#include "download/CataloguePages.h"

#include <algorithm>
#include <memory>

TCatalogueFetch::TCatalogueFetch(QNetworkAccessManager& network, QObject* parent) : QObject(parent), FFetch(network)
{
    connect(&FFetch, &TBytesFetch::Finished, this, &TCatalogueFetch::Fetched);
}

TCatalogueFetch::~TCatalogueFetch()
{
    if (FChecker)
        FChecker->wait();
}

void TCatalogueFetch::Start(const QUrl& url, bool isDefaultApi, const QUrl& xmlFallback, int rowsPerPage)
{
    Cancel();
    FXmlFallback = xmlFallback;
    FFailures.clear();
    FPages.clear();
    FPagesBytes = 0;
    if (!isDefaultApi)
        return FetchWhole(url);
    FApi = url;
    FRows = std::max(1, rowsPerPage);
    FetchPage(0);
}

void TCatalogueFetch::Cancel()
{
    FFetch.Cancel();
    // Ending FFetch does not stop a page check already running; the new number makes its result be
    // dropped.
    ++FRun;
}

void TCatalogueFetch::FetchPage(int start)
{
    FPaging = true;
    FStart = start;
    FPageUrl = CataloguePageUrl(FApi, start, FRows);
    // The bound covers all pages together: with 10 MB allowed and 7 MB held, the next page may
    // bring 3 MB.
    FFetch.Start(FPageUrl, FMaxBytes - FPagesBytes);
}

void TCatalogueFetch::FetchWhole(const QUrl& url)
{
    FPaging = false;
    FFetch.Start(url, FMaxBytes);
}

void TCatalogueFetch::Fetched(bool ok, const QByteArray& bytes, const QString& error)
{
    if (!FPaging) {
        if (!ok)
            FFailures << error;
        return Finish(ok, bytes);
    }
    if (!ok)
        return FallBack(error);
    CheckPage(bytes);
}

void TCatalogueFetch::CheckPage(const QByteArray& page)
{
    // A page may be megabytes of JSON: parsed away from the thread of the window.
    auto records = std::make_shared<std::optional<qsizetype>>();
    FChecker = QThread::create([page, records] { *records = JsonArrayLength(page); });
    connect(FChecker, &QThread::finished, FChecker, &QObject::deleteLater);
    // With this as context the result is taken in this object's own thread, after the worker has
    // written records.
    connect(FChecker, &QThread::finished, this, [this, run = FRun, page, records] {
        if (run == FRun)
            TakePage(page, *records);
    });
    FChecker->start();
}

void TCatalogueFetch::TakePage(const QByteArray& page, std::optional<qsizetype> records)
{
    const QString address = FPageUrl.toDisplayString();
    if (!records)
        return FallBack(tr("%1: the answer is not a list of records").arg(address));
    if (*records == 0 && FStart == 0)
        return FallBack(tr("%1: the answer holds no records").arg(address));
    FPages << page;
    FPagesBytes += page.size();
    // With 100 rows asked, 100 records lead to a fetch from 100 on, and 40 end the list. If the
    // total is exactly 200, the third page is empty and ends it normally, since only an empty
    // first page is a failure.
    if (*records != FRows)
        return Finish(true, JoinJsonArrays(FPages));
    FetchPage(FStart + FRows);
}

void TCatalogueFetch::FallBack(const QString& failure)
{
    // The reason is kept through the fallback, so that if this fails too, the error names both
    // addresses.
    FFailures << failure;
    FPages.clear();
    FPagesBytes = 0;
    if (FXmlFallback.isEmpty())
        return Finish(false, {});
    FetchWhole(FXmlFallback);
}

void TCatalogueFetch::Finish(bool ok, const QByteArray& document)
{
    FPages.clear();
    emit Finished(ok, ok ? document : QByteArray(),
                  ok ? QString() : tr("Could not fetch the catalogue: %1.").arg(FFailures.join("; ")));
}
