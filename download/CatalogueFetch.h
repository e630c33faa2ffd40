#pragma once
// The catalogue document fetched from its source: the API's pages joined into one, or a document fetched whole.
// What the document holds is judged by its reader, by content.

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueSource.h"
#include "download/BytesFetch.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <optional>

class TCatalogueFetch : public QObject {
    Q_OBJECT
public:
    explicit TCatalogueFetch(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~TCatalogueFetch() override;   // waits for a page being checked

    void SetTransferTimeout(int ms) { FFetch.SetTransferTimeout(ms); }
    void SetMaxBytes(qint64 bytes) { FMaxBytes = bytes; }   // MaxCatalogueBytes unless set

    // isDefaultApi: url is the catalogue API's query; its pages (rowsPerPage records each, starting at 0,
    // rowsPerPage, ...) are fetched until one holds fewer records (or more: the API then gave all at once), each
    // checked on a worker thread to be a JSON array, and joined into one array. When that fails (no answer, an error
    // status, a page that is not an array, no records at all, too large) xmlFallback is fetched whole instead.
    // Else url is fetched whole, whatever it holds. Either way the document is refused beyond the largest size.
    // A fetch still running is ended first, without its Finished.
    void Start(const QUrl& url, bool isDefaultApi, const QUrl& xmlFallback, int rowsPerPage = CatalogueApiPageRows);
    void Cancel();   // no Finished follows

signals:
    // document: one JSON array or the text fetched whole; error: a sentence naming each address that failed and
    // why, empty when ok. Never before Start returns.
    void Finished(bool ok, const QByteArray& document, const QString& error);

private:
    void FetchPage(int start);
    void FetchWhole(const QUrl& url);
    void Fetched(bool ok, const QByteArray& bytes, const QString& error);
    void CheckPage(const QByteArray& page);
    void TakePage(const QByteArray& page, std::optional<qsizetype> records);
    void FallBack(const QString& failure);
    void Finish(bool ok, const QByteArray& document);

    TBytesFetch FFetch;
    qint64 FMaxBytes = MaxCatalogueBytes;
    bool FPaging = false;   // fetching the API's pages, else a document whole
    QUrl FApi;
    QUrl FXmlFallback;
    int FRows = CatalogueApiPageRows;
    int FStart = 0;
    QUrl FPageUrl;
    QList<QByteArray> FPages;
    qint64 FPagesBytes = 0;
    QStringList FFailures;   // "<url>: <reason>" per address that failed
    QPointer<QThread> FChecker;
    int FRun = 0;   // tells a page checked for an earlier Start from the fetch now running
};
