#pragma once
// The jobs that bring the catalogue: the cached document read, the source fetched and what came read and kept, and
// the releases found in place in the Quake folder by their files' hashes.

#include "jobs/Job.h"
#include "releases/CatalogueData.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

using TCatalogueJob = TResultJob<std::shared_ptr<const TCatalogueData>>;

// The cached document, read on a worker; fails with a sentence when it cannot be read or used.
std::unique_ptr<TCatalogueJob> ReadCacheJob(const QString& cacheFile);

// What came from the source when it is read well. Keeping it in the cache can fail without losing it.
struct TFetchedCatalogue {
    std::shared_ptr<const TCatalogueData> Data;
    QString CacheError;   // why the document could not be kept; empty when it was
};

// The source's document (the built-in source when source is the default one, in pages, with the site's XML
// document standing in when the API fails; the API's shape in pages; anything else whole), then read on a worker and
// kept in cacheFile when it reads well. Fails with one sentence that names each address that failed and why, or
// why what came cannot be used.
std::unique_ptr<TResultJob<TFetchedCatalogue>> FetchCatalogueJob(QNetworkAccessManager& network, const QUrl& source,
                                                                 const QString& cacheFile);

// The Ids of the releases whose files are all in quakeFolder with the content the records give.
std::unique_ptr<TResultJob<QStringList>> FindInPlaceJob(std::shared_ptr<const TCatalogueData> catalogue,
                                                        const QString& quakeFolder);
