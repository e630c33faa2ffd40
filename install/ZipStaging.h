#pragma once
// The first step of an install: every planned entry of the zip written into the staging folder, hashed as it is
// written, so that nothing reaches its place before the whole release is known to be good.

#include "catalogue/Release.h"
#include "install/InstallPlan.h"
#include "install/ReleaseInstall.h"
#include "install/ZipArchive.h"

#include <QByteArray>
#include <QString>
#include <QVector>

struct TStagedFile {
    QByteArray Sha256;   // lowercase hex
    qint64 Bytes = 0;
};

struct TStaging {
    QVector<TStagedFile> Files;   // one per entry of the plan, in its order
    QString Error;
    bool Cancelled = false;
};

// Writes each of the plan's entries into stagingFolder at its target; an entry whose data is damaged, or whose
// SHA-256 differs from the one the release's files list gives, is an error naming it.
TStaging StageEntries(const TZipArchive& zip, const TInstallPlan& plan, const TRelease* release,
                      const QString& stagingFolder, const TJobCallbacks& callbacks);
