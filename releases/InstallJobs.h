#pragma once
// The jobs that change the Quake folder and what they need: a release's zip brought to the downloads folder (or the
// verified one found there from an earlier try), a zip known by its checksums, the record of a Quake folder opened,
// and the preview, install and uninstall of a release through that record. Each works on a copy of the record and
// hands the record back with its outcome, so that only one job at a time has it.

#include "catalogue/Release.h"
#include "install/FolderRecord.h"
#include "jobs/Job.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>

#include <memory>

// The zip of release in downloadFolder, named by its checksum: the file there already when it has the checksum,
// else downloaded from the release's addresses in turn. Refused before any request when the record gives no size
// or the folder's file system has no room for it.
std::unique_ptr<TResultJob<QString>> ZipOfReleaseJob(QNetworkAccessManager& network, const TRelease& release,
                                                     const QString& downloadFolder);

// Where a downloaded zip waits until it is installed.
QString DownloadedZipPath(const TRelease& release, const QString& downloadFolder);

struct TZipIdentity {
    QByteArray Sha256, Md5;   // lowercase hex
};
// A zip the player has, by its checksums, so that the catalogue's record of it can be found.
std::unique_ptr<TResultJob<TZipIdentity>> ZipIdentityJob(const QString& zipPath);

// The record of the Quake folder, opened: a transaction a crash cut short is finished or undone on the way.
std::unique_ptr<TResultJob<TFolderRecord>> OpenRecordJob(const QString& stateFolder, const QString& quakeFolder);

struct TPreviewed {
    TFolderRecord Record;
    TInstallPreview Preview;
};
// What installing the zip would do; fails with the preview's refusal, or when what it places does not fit the Quake
// folder's free space (the staging folder is there too).
std::unique_ptr<TResultJob<TPreviewed>> PreviewJob(TFolderRecord record, const QString& zipPath,
                                                   std::optional<TRelease> release);

struct TInstalled {
    TFolderRecord Record;
    TInstallOutcome Outcome;
};
// Installs the zip with the player's decisions; fails with the outcome's sentence (the Quake folder as it was).
std::unique_ptr<TResultJob<TInstalled>> InstallJob(TFolderRecord record, const QString& zipPath,
                                                   std::optional<TRelease> release, TInstallDecisions decisions,
                                                   const QString& name);

struct TUninstalled {
    TFolderRecord Record;
    TUninstallOutcome Outcome;
};
std::unique_ptr<TResultJob<TUninstalled>> UninstallJob(TFolderRecord record, const QString& id, const QString& name);
