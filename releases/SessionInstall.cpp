// The requests that change the Quake folder: a chain of releases installed in order, a zip of the player's, an
// uninstall. Each release goes zip → preview → the player's decisions → install, and each step is a job of its own, so
// that nothing waits for the player while files move.

#include "releases/InstallJobs.h"
#include "releases/ReleaseSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The state of one chain, shared by the callbacks of its jobs and gone with the last of them.
// Pointers into the catalogue hold for the whole run, because only a catalogue request replaces
// the catalogue and no two requests run together.
struct TReleaseSession::TInstallRun {
    QVector<const TRelease*> Chain;
    QString LocalZip;   // the last release's zip, the player's own
    // Index of the release to take next; equal to the chain's size when none is left.
    qsizetype Next = 0;
};

namespace {

QString CancelledInstall()
{
    return TReleaseSession::tr("Cancelled; the Quake folder is as it was.");
}

// "<file> (<why>)" lines, for a box.
void AddLines(QStringList& lines, const QStringList& paths, const QString& why)
{
    for (const QString& path : paths)
        lines << why.arg(QDir::toNativeSeparators(path));
}

}   // namespace

TInstallOrder TReleaseSession::PlanInstall(const TRelease& release) const
{
    // What is present is asked of the session as it stands now. The chain points into the current
    // catalogue and must not be kept once another is taken.
    return InstallOrder(
        release, FCatalogue->Releases, FCatalogue->IndexOfId, [this](const QString& id) { return IsInstalled(id); },
        [this](const QString& folder) { return FolderPresent(folder); });
}

QStringList TReleaseSession::NeededBy(const QString& id) const
{
    QStringList names;
    if (!FRecord)
        return names;
    for (const TInstalledRelease& needing : FRecord->Ledger().ReleasesNeeding(id)) {
        const TRelease* known = Find(needing.Id);
        // A release in the ledger may have no row to name it, so the title recorded at its install
        // comes next, and its Id last.
        names << (known ? ReleaseName(*known) : needing.Title.isEmpty() ? needing.Id : needing.Title);
    }
    return names;
}

void TReleaseSession::Install(const QVector<const TRelease*>& chain, const QString& localZip)
{
    // An empty chain is turned away before Begin: InstallNext would take it for finished and ask
    // for the name of its last release.
    if (chain.isEmpty() || !Begin(TRequest::Install))
        return;
    auto run = std::make_shared<TInstallRun>(TInstallRun{chain, localZip});
    WithRecord([this, run] { InstallNext(run); });
}

void TReleaseSession::InstallNext(const std::shared_ptr<TInstallRun>& run)
{
    // Reached once more after the last install. For a chain B, A the calls find Next at 0, 1 and
    // 2, and the third ends the request with A's name.
    if (run->Next == run->Chain.size())
        return End(tr("%1 is installed.").arg(ReleaseName(*run->Chain.last())));
    const TRelease* release = run->Chain[run->Next++];
    // Next has already moved on, so it equals the size while the last release is in hand; only
    // that one may use the player's zip, and those before it are fetched.
    if (run->Next == run->Chain.size() && !run->LocalZip.isEmpty())
        return InstallZip(run, release, run->LocalZip, false);
    RunStep(ZipOfReleaseJob(FNetwork, *release, FPlaces.DownloadFolder),
            tr("Downloading %1…").arg(ReleaseName(*release)), [this, run, release](TJobEnd<QString> end) {
                if (end.Cancelled())
                    return End(CancelledInstall());
                if (end.Failed())
                    return End(end.Reason());
                // Passing true lets InstallZip delete the file after the install; the player's own
                // zip goes with false and is left where it is.
                InstallZip(run, release, end.TakeResult(), true);
            });
}

void TReleaseSession::InstallZip(const std::shared_ptr<TInstallRun>& run, const TRelease* release, const QString& zip,
                                 bool downloaded)
{
    // An unknown zip is known by its name without ".zip", as its entry in the record is.
    const QString name = release ? ReleaseName(*release) : QFileInfo(zip).completeBaseName();
    // A copy, so the jobs and callbacks do not depend on the pointer. Without a release it is
    // empty, and the zip is installed by its layout.
    const std::optional<TRelease> record = release ? std::optional<TRelease>(*release) : std::nullopt;
    RunStep(PreviewJob(*FRecord, zip, record), tr("Reading %1…").arg(name), [=, this](TJobEnd<TPreviewed> end) {
        if (end.Cancelled())
            return End(CancelledInstall());
        if (end.Failed())
            return End(end.Reason());
        TPreviewed previewed = end.TakeResult();
        TInstallDecisions decisions;
        // The question comes between two jobs, while no file moves. No answer ends the install; an
        // empty list is an answer and goes on with nothing to replace. Without the question the
        // decisions keep their defaults.
        if (!previewed.Preview.Conflicts.isEmpty() && FQuestions.Replace) {
            const std::optional<QStringList> replace = FQuestions.Replace(name, previewed.Preview.Conflicts);
            if (!replace)
                return End(CancelledInstall());
            decisions.Replace = *replace;
        }
        // The record the preview came back with is moved into the install, and returns changed in
        // the result for TakeRecord. A cancel pressed while the question was open takes effect
        // here, before the job starts.
        RunStep(InstallJob(std::move(previewed.Record), zip, record, decisions, name), tr("Installing %1…").arg(name),
                [=, this](TJobEnd<TInstalled> end) {
                    if (end.Cancelled())
                        return End(CancelledInstall());
                    if (end.Failed())
                        return End(end.Reason());
                    TInstalled installed = end.TakeResult();
                    // The session holds the new record before FilesChanged goes out, so slots that
                    // ask IsInstalled get the answer after this install.
                    TakeRecord(std::move(installed.Record));
                    // A downloaded zip stays until its install has succeeded, so that a second try needs no download.
                    if (downloaded)
                        QFile::remove(zip);
                    emit FilesChanged();
                    if (!installed.Outcome.SkippedPrograms.isEmpty()) {
                        QStringList lines;
                        AddLines(lines, installed.Outcome.SkippedPrograms, QStringLiteral("%1"));
                        // Kept until End, so that a chain does not stop at a box between two of
                        // its releases; each release with such files adds its own.
                        FTold.append(
                            {tr("%1 holds programs, which Ostryx never installs; they were left out.").arg(name),
                             lines.join(u'\n')});
                    }
                    // Only a zip the catalogue does not know comes without a run; it stands alone
                    // and ends the request here.
                    if (run)
                        InstallNext(run);
                    else
                        End(tr("%1 is installed.").arg(name));
                });
    });
}

void TReleaseSession::InstallFromFile(const QString& zipPath)
{
    // A zip dropped while the catalogue loads (or anything else runs) waits for its turn.
    if (Busy()) {
        // End takes the zips out in the order they came and calls this method again for each.
        FWaitingZips.append(zipPath);
        return;
    }
    Begin(TRequest::Install);
    // Checked here because WithRecord goes on without a record when no folder is named, and the
    // preview needs one.
    if (CurrentFolder().isEmpty())
        return End(tr("Name the Quake folder in the main window first."));
    IdentifyZip(zipPath);
}

void TReleaseSession::IdentifyZip(const QString& zipPath)
{
    RunStep(ZipIdentityJob(zipPath), tr("Reading %1…").arg(QFileInfo(zipPath).fileName()),
            [this, zipPath](TJobEnd<TZipIdentity> end) {
                if (end.Cancelled())
                    return End(CancelledInstall());
                if (end.Failed())
                    return End(end.Reason());
                const TZipIdentity identity = end.TakeResult();
                // The first release whose checksum matches is taken. Each record says which kind
                // it holds: Sha256 is compared with that digest of the zip, anything else with its
                // Md5.
                for (const TRelease& release : FCatalogue->Releases) {
                    const QByteArray& mine =
                        release.ChecksumKind == TChecksumKind::Sha256 ? identity.Sha256 : identity.Md5;
                    if (release.Checksum != mine)
                        continue;
                    // The release's own needs still come from the catalogue; the player's zip is the release itself.
                    TInstallOrder order = PlanInstall(release);
                    if (!order.Chain.contains(&release))
                        order.Chain.append(&release);
                    auto run = std::make_shared<TInstallRun>(TInstallRun{order.Chain, zipPath});
                    return WithRecord([this, run] { InstallNext(run); });
                }
                // No record has this checksum, so nothing is known of what the zip needs, and no
                // chain is planned.
                WithRecord([this, zipPath] { InstallUnknownZip(zipPath); });
            });
}

void TReleaseSession::InstallUnknownZip(const QString& zipPath)
{
    const QString name = QFileInfo(zipPath).fileName();
    // This preview serves only to show the targets. InstallZip makes its own after the player
    // agrees, and takes from it the record and the conflicts to ask about.
    RunStep(PreviewJob(*FRecord, zipPath, std::nullopt), tr("Reading %1…").arg(name),
            [this, zipPath, name](const TJobEnd<TPreviewed>& end) {
                if (end.Cancelled())
                    return End(CancelledInstall());
                if (end.Failed())
                    return End(end.Reason());
                // The player sees where every file goes before anything is written.
                const QStringList targets = end.Result().Preview.Targets;
                // With no question set the answer is no: an unknown zip does not go in without the
                // player's word.
                if (!FQuestions.InstallByLayout || !FQuestions.InstallByLayout(name, targets))
                    return End(tr("Nothing was installed."));
                // No run and no release: InstallZip names the zip by its file, ends the request
                // itself and leaves the zip in place.
                InstallZip(nullptr, nullptr, zipPath, false);
            });
}

void TReleaseSession::Uninstall(const QString& id)
{
    if (!Begin(TRequest::Uninstall))
        return;
    // The record is opened first, since the launcher may name another folder by now and IsRecorded
    // would answer for the old one.
    WithRecord([this, id] {
        const TRelease* release = Find(id);
        // The name is taken as text now, because TakeRecord may rebuild the ledger's releases and
        // the pointer would then lead nowhere.
        const QString name = release ? ReleaseName(*release) : id;
        if (!IsRecorded(id))
            return End(tr("%1 was not installed by Ostryx into this Quake folder.").arg(name));
        RunStep(UninstallJob(*FRecord, id, name), tr("Uninstalling %1…").arg(name),
                [this, name](TJobEnd<TUninstalled> end) {
                    if (end.Cancelled())
                        return End(tr("Cancelled; nothing was removed."));
                    if (end.Failed())
                        return End(end.Reason());
                    TUninstalled uninstalled = end.TakeResult();
                    TakeRecord(std::move(uninstalled.Record));
                    emit FilesChanged();
                    TellUninstalled(uninstalled.Outcome);
                    // What was in place by other means may have gone with it.
                    FindInPlace([this, name] { End(tr("%1 is uninstalled.").arg(name)); });
                });
    });
}

void TReleaseSession::TellUninstalled(const TUninstallOutcome& outcome)
{
    // One line for each file that did not simply go, with the reason; for a kept backup also where
    // the player's own file lies.
    QStringList lines;
    AddLines(lines, outcome.Restored, tr("%1: your own file is back"));
    AddLines(lines, outcome.KeptFound, tr("%1: yours, it was there before the install"));
    AddLines(lines, outcome.KeptChanged, tr("%1: changed since it was installed"));
    AddLines(lines, outcome.KeptShared, tr("%1: another release needs it"));
    for (const TKeptBackup& kept : outcome.BackupsKept)
        lines << tr("%1: changed since it was installed; your own file is kept in %2")
                     .arg(QDir::toNativeSeparators(kept.Target), kept.Backup);
    if (lines.isEmpty())
        return;
    // The sizes are equal only when each line is a restored file: two restored and nothing else
    // give 2 and 2, one more file kept gives 2 and 3 and the general heading.
    FTold.append({outcome.Restored.size() == lines.size() ? tr("Your own files are back in place.")
                                                          : tr("These files were kept or given back:"),
                  lines.join(u'\n')});
}
