/*
 * Builds the jobs that take a release from its zip to an installed or uninstalled state. Network
 * transfers run as asynchronous jobs, while hashing, opening the record, previewing and changing
 * the folder run on workers. The zip job first looks for a usable file on disk and downloads only
 * when that step hands on an empty optional. The record is moved into the preview, install or
 * uninstall job and comes back inside a successful result, so the caller must take it from there
 * for the next step. Throughout, a cancel ends a job as cancelled, not as failed.
 */
#include "releases/InstallJobs.h"

#include "checksum/FileHash.h"
#include "download/DownloadRefusal.h"
#include "download/FileDownload.h"
#include "filesystem/FreeSpace.h"
#include "jobs/AsyncJob.h"
#include "jobs/JobSequence.h"
#include "jobs/ThreadJob.h"
#include "releases/InstallOrder.h"
#include "vocabulary/DataSizeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

namespace {

// "3.4 MB of 25.2 MB, 664.6 kB/s": how far a transfer or an install is, in the player's units.
QString AmountText(qint64 done, qint64 total, qint64 elapsedMs)
{
    // The rate is the average since the start, not the current speed: 2,000,000 bytes after 4,000
    // ms give 2,000,000 * 1000 / 4000 = 500,000 bytes a second. At least 1 ms is counted, so a
    // report at once does not divide by zero. A negative total means the size is unknown and shows
    // as a question mark.
    const QString rate = DataSizeText(done * 1000 / std::max<qint64>(1, elapsedMs));
    return QCoreApplication::translate("Releases", "%1 of %2, %3/s")
        .arg(DataSizeText(done), total >= 0 ? DataSizeText(total) : QStringLiteral("?"), rate);
}

// Reports an install's or an uninstall's steps through the worker's link, timed from its start.
TJobCallbacks CallbacksFor(const TCancelToken& token, TWorkerLink& link, const QString& message, bool bytes)
{
    // The progress callback keeps a reference to the link, so it must not be used after the
    // worker's function has returned. Copies of the callback share one clock through the shared
    // pointer and so measure from the same start. Without bytes the detail text stays empty, since
    // the counts are then not amounts of data.
    TJobCallbacks callbacks;
    callbacks.Cancelled = token.Flag();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    callbacks.Progress = [&link, message, bytes, clock](qint64 done, qint64 total) {
        link.Report({message, done, total, bytes ? AmountText(done, total, clock->elapsed()) : QString()});
    };
    return callbacks;
}

// A job that ends with a value already known, so that a sequence step can return the same job type
// whether or not there is work left to do.
template <class T>
std::unique_ptr<TResultJob<T>> DoneJob(T value)
{
    return AsyncJob<T>([value = std::move(value)](TAsyncJob<T>& job) { job.Finish(value); });
}

std::unique_ptr<TResultJob<QString>> DownloadJob(QNetworkAccessManager& network, const TRelease& release,
                                                 const QString& zip)
{
    return AsyncJob<QString>([&network, release, zip](TAsyncJob<QString>& job) {
        const QString name = ReleaseName(release);
        const QString message = QCoreApplication::translate("Releases", "Downloading %1…").arg(name);
        // Until the transfer reports a total of its own, the release's MaxBytes stands as the
        // total.
        job.Report({message, 0, release.MaxBytes, QString()});
        auto* download = new TFileDownload(network, &job);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(download, &TFileDownload::Progress, &job,
                         [&job, message, clock](qint64 received, qint64 total, double) {
                             job.Report({message, received, total, AmountText(received, total, clock->elapsed())});
                         });
        // Success is tested first, so a download that completed counts even if a cancel was asked
        // at the last moment. The token comes before the error, so a stopped transfer is not shown
        // as a failure.
        QObject::connect(download, &TFileDownload::Finished, &job, [&job, zip](bool ok, const QString& error) {
            if (ok)
                job.Finish(zip);
            else if (job.Token().Cancelled())
                job.Finish(JobCancelled());
            else
                job.Finish(JobFailed(error));
        });
        job.OnCancel([download] { download->Cancel(); });
        download->Start(name, release.Urls, zip, release.MaxBytes, release.ChecksumKind, release.Checksum);
    });
}

}   // namespace

QString DownloadedZipPath(const TRelease& release, const QString& downloadFolder)
{
    // The path depends on the checksum alone, not on the release's name, so releases with the same
    // checksum share one file.
    return QDir(downloadFolder).filePath(QString::fromLatin1(release.Checksum) + QStringLiteral(".zip"));
}

std::unique_ptr<TResultJob<QString>> ZipOfReleaseJob(QNetworkAccessManager& network, const TRelease& release,
                                                     const QString& downloadFolder)
{
    const QString zip = DownloadedZipPath(release, downloadFolder);
    auto cached = ThreadJob([release, zip, downloadFolder](const TCancelToken& token,
                                                           TWorkerLink& link) -> TJobEnd<std::optional<QString>> {
        // A zip that came whole on an earlier try, whose install then failed or was cancelled, is not fetched again.
        if (!release.Checksum.isEmpty() && QFileInfo(zip).isFile()) {
            link.Report({.Message = QCoreApplication::translate("Releases", "Checking %1…").arg(ReleaseName(release))});
            // Hashing is given the cancel flag, so the token is looked at before the result is
            // compared: a hash cut short must not pass for a mismatch and lead on to a download.
            const QByteArray checksum = FileChecksum(zip, release.ChecksumKind, token.Flag());
            if (token.Cancelled())
                return JobCancelled();
            if (checksum == release.Checksum)
                return std::optional<QString>(zip);
        }
        // The folder is made before its free space is asked. A file whose checksum differs also
        // comes this way, and the download is then given the same path.
        QDir().mkpath(downloadFolder);
        if (const QString refusal =
                DownloadRefusal(release, ReleaseName(release), downloadFolder, FreeBytes(downloadFolder));
            !refusal.isEmpty())
            return JobFailed(refusal);
        // An empty optional is a success that says no usable zip is there; a failure here would
        // end the sequence before the download.
        return std::optional<QString>();
    });
    return Sequence(std::move(cached))
        .Then([&network, release, zip](std::optional<QString> there) {
            // Only here is the network touched, after the refusals above have been passed.
            return there ? DoneJob(*there) : DownloadJob(network, release, zip);
        })
        .Job();
}

std::unique_ptr<TResultJob<TZipIdentity>> ZipIdentityJob(const QString& zipPath)
{
    return ThreadJob([zipPath](const TCancelToken& token, TWorkerLink& link) -> TJobEnd<TZipIdentity> {
        link.Report(
            {.Message = QCoreApplication::translate("Releases", "Reading %1…").arg(QFileInfo(zipPath).fileName())});
        // The file is hashed once for each kind. An empty result counts as unreadable, but the
        // cancel is tested first, so that stopping the job does not blame the file.
        TZipIdentity identity{FileChecksum(zipPath, TChecksumKind::Sha256, token.Flag()),
                              FileChecksum(zipPath, TChecksumKind::Md5, token.Flag())};
        if (token.Cancelled())
            return JobCancelled();
        if (identity.Sha256.isEmpty() || identity.Md5.isEmpty())
            return JobFailed(QCoreApplication::translate("Releases", "The file \"%1\" cannot be read.")
                                 .arg(QDir::toNativeSeparators(zipPath)));
        return identity;
    });
}

std::unique_ptr<TResultJob<TFolderRecord>> OpenRecordJob(const QString& stateFolder, const QString& quakeFolder)
{
    return ThreadJob([stateFolder, quakeFolder](const TCancelToken&, TWorkerLink& link) {
        link.Report({.Message = QCoreApplication::translate("Releases", "Reading what is installed…")});
        return TFolderRecord::Open(stateFolder, quakeFolder);
    });
}

std::unique_ptr<TResultJob<TPreviewed>> PreviewJob(TFolderRecord record, const QString& zipPath,
                                                   std::optional<TRelease> release)
{
    // The lambda is mutable so that the record it owns can be moved out into the result; the
    // function can therefore run only once to good effect.
    return ThreadJob([record = std::move(record), zipPath, release = std::move(release)](
                         const TCancelToken& token, TWorkerLink&) mutable -> TJobEnd<TPreviewed> {
        // A null release tells the preview that the zip has no catalogue record.
        TInstallPreview preview = record.Preview(zipPath, release ? &*release : nullptr, token.Flag());
        if (preview.Cancelled || token.Cancelled())
            return JobCancelled();
        if (!preview.Error.isEmpty())
            return JobFailed(preview.Error);
        // The staging folder lies in the Quake folder: every byte placed is written there first.
        if (const QString room = RoomProblem(record.QuakeFolder(), preview.TotalBytes, FreeBytes(record.QuakeFolder()));
            !room.isEmpty())
            return JobFailed(room);
        return TPreviewed{std::move(record), std::move(preview)};
    });
}

std::unique_ptr<TResultJob<TInstalled>> InstallJob(TFolderRecord record, const QString& zipPath,
                                                   std::optional<TRelease> release, TInstallDecisions decisions,
                                                   const QString& name)
{
    return ThreadJob([record = std::move(record), zipPath, release = std::move(release),
                      decisions = std::move(decisions),
                      name](const TCancelToken& token, TWorkerLink& link) mutable -> TJobEnd<TInstalled> {
        const QString message = QCoreApplication::translate("Releases", "Installing %1…").arg(name);
        link.Report({.Message = message});
        // The outcome's end is read before the record is moved out. After a cancel or a failure
        // the record is not handed back, so the caller needs another one to go on.
        TInstallOutcome outcome =
            record.Install(zipPath, release ? &*release : nullptr, decisions, CallbacksFor(token, link, message, true));
        if (outcome.End == TChangeEnd::Cancelled)
            return JobCancelled();
        if (outcome.End == TChangeEnd::Failed)
            return JobFailed(outcome.Error);
        return TInstalled{std::move(record), std::move(outcome)};
    });
}

std::unique_ptr<TResultJob<TUninstalled>> UninstallJob(TFolderRecord record, const QString& id, const QString& name)
{
    return ThreadJob([record = std::move(record), id, name](const TCancelToken& token,
                                                            TWorkerLink& link) mutable -> TJobEnd<TUninstalled> {
        const QString message = QCoreApplication::translate("Releases", "Uninstalling %1…").arg(name);
        link.Report({.Message = message});
        // The false leaves out the amount and rate text, so progress carries only the message and
        // the two counts.
        TUninstallOutcome outcome = record.Uninstall(id, CallbacksFor(token, link, message, false));
        if (outcome.End == TChangeEnd::Cancelled)
            return JobCancelled();
        if (outcome.End == TChangeEnd::Failed)
            return JobFailed(outcome.Error);
        return TUninstalled{std::move(record), std::move(outcome)};
    });
}
