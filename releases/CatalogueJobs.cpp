/*
 * Builds the jobs that get a catalogue from the cache or the network and look for its releases on
 * disk. The fetch is a sequence: an asynchronous request yields the raw bytes, then a worker
 * parses them, saves them and returns the parsed data. Parsing goes through ReadCatalogueData for
 * both sources, so cached and fetched documents meet the same conditions. The jobs share no state
 * of their own; each closure holds copies of its texts, and only the network manager is held by
 * reference.
 */
#include "releases/CatalogueJobs.h"

#include "catalogue/CatalogueCache.h"
#include "catalogue/CatalogueSource.h"
#include "download/CatalogueFetch.h"
#include "install/ReleaseInstall.h"
#include "jobs/AsyncJob.h"
#include "jobs/JobSequence.h"
#include "jobs/ThreadJob.h"

#include <QCoreApplication>
#include <QFile>

std::unique_ptr<TCatalogueJob> ReadCacheJob(const QString& cacheFile)
{
    return ThreadJob(
        [cacheFile](const TCancelToken& token, TWorkerLink&) -> TJobEnd<std::shared_ptr<const TCatalogueData>> {
            QFile file(cacheFile);
            if (!file.open(QIODevice::ReadOnly))
                return JobFailed(QCoreApplication::translate("Releases", "The cached catalogue could not be read."));
            TCatalogueReadOutcome read = ReadCatalogueData(file.readAll());
            // The parse takes no token, so a cancel asked meanwhile is seen only here, and it
            // outranks a parse error.
            if (token.Cancelled())
                return JobCancelled();
            if (!read.Data)
                return JobFailed(read.Error);
            return read.Data;
        });
}

namespace {

std::unique_ptr<TResultJob<QByteArray>> FetchDocumentJob(QNetworkAccessManager& network, const QUrl& source)
{
    // The manager is captured by reference and must outlive the job. The fetch is the job's child,
    // so it is deleted with it at the latest.
    return AsyncJob<QByteArray>([&network, source](TAsyncJob<QByteArray>& job) {
        auto* fetch = new TCatalogueFetch(network, &job);
        QObject::connect(fetch, &TCatalogueFetch::Finished, &job,
                         [&job](bool ok, const QByteArray& document, const QString& error) {
                             job.Finish(ok ? TJobEnd<QByteArray>(document) : JobFailed(error));
                         });
        job.OnCancel([fetch] { fetch->Cancel(); });
        // Only the built-in source falls back on the site's XML document: a source the player named is asked alone.
        const bool builtIn = IsDefaultSource(source);
        // The default source starts at DefaultCatalogueUrl() with true and the XML address;
        // another API address gets true and an empty fallback; any other address gets false and an
        // empty fallback.
        fetch->Start(builtIn ? DefaultCatalogueUrl() : source, builtIn || IsCatalogueApi(source),
                     builtIn ? XmlCatalogueUrl() : QUrl());
    });
}

}   // namespace

std::unique_ptr<TResultJob<TFetchedCatalogue>> FetchCatalogueJob(QNetworkAccessManager& network, const QUrl& source,
                                                                 const QString& cacheFile)
{
    return Sequence(FetchDocumentJob(network, source))
        .Then([cacheFile](QByteArray document) {
            return ThreadJob([document = std::move(document), cacheFile](const TCancelToken& token,
                                                                         TWorkerLink&) -> TJobEnd<TFetchedCatalogue> {
                TCatalogueReadOutcome read = ReadCatalogueData(document);
                // This comes before the save, so a cancel seen here leaves the cache file as it
                // was.
                if (token.Cancelled())
                    return JobCancelled();
                if (!read.Data)
                    return JobFailed(
                        QCoreApplication::translate("Releases", "The catalogue that came cannot be used: %1")
                            .arg(read.Error));
                TFetchedCatalogue fetched{std::move(read.Data), QString()};
                // Only a document that reads replaces the last good one.
                try {
                    SaveCatalogueCache(cacheFile, document);
                } catch (const std::exception& failure) {
                    // A failed save does not fail the job: the parsed catalogue still goes out,
                    // with the reason beside it.
                    fetched.CacheError = QString::fromUtf8(failure.what());
                }
                return fetched;
            });
        })
        .Job();
}

std::unique_ptr<TResultJob<QStringList>> FindInPlaceJob(std::shared_ptr<const TCatalogueData> catalogue,
                                                        const QString& quakeFolder)
{
    return ThreadJob([catalogue = std::move(catalogue), quakeFolder](const TCancelToken&, TWorkerLink&) {
        return quakeFolder.isEmpty() ? QStringList() : ReleasesFoundInstalled(catalogue->Releases, quakeFolder);
    });
}
