#pragma once
// A Quake folder, the state folder (where the records and the backups live) and zips written by the test, side by
// side in a temporary folder, and the means to tell whether a tree changed in any way.

#include "tests/QStringPrinter.h"
#include "tests/support/FolderTree.h"
#include "tests/support/TemporaryFolderTest.h"
#include "tests/support/ZipWriter.h"

#include "catalogue/Release.h"
#include "install/FolderRecord.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray Sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class TInstallTest : public TTemporaryFolderTest {
protected:
    // The state folder exists as the settings file's folder does.
    void SetUp() override
    {
        MakeFolders(Quake());
        MakeFolders(State());
    }

    QString Quake() const { return Path("quake"); }
    QString State() const { return Path("state"); }
    QString Backups() const { return Path("state/backups"); }
    // The Quake folder's record, opened as the launcher opens it before each job.
    TFolderRecord OpenRecord(const QString& quakeFolder = QString()) const
    {
        return TFolderRecord::Open(State(), quakeFolder.isEmpty() ? Quake() : quakeFolder);
    }
    // Installs by the preview's targets, replacing the conflicts named; the outcome's failure fails the test.
    TInstalledRelease Installed(const QString& zip, const TRelease* release, const QStringList& replace = {},
                                const QString& quakeFolder = QString()) const
    {
        const TInstallOutcome outcome =
            OpenRecord(quakeFolder).Install(zip, release, TInstallDecisions{replace}, TJobCallbacks());
        if (outcome.End != TChangeEnd::Ok)
            ADD_FAILURE() << "the install failed: " << outcome.Error.toStdString();
        return outcome.Installed;
    }
    QString QuakeFile(const QString& relative) const { return Path("quake/" + relative); }
    // A zip of the items beside the Quake folder.
    QString Zip(const QList<TZipItem>& items, const QString& name = "release.zip")
    {
        QString path = Path(name);
        WriteZip(path, items);
        return path;
    }
    // A record for that zip: its SHA-256 as Id and checksum, files placed by extract.
    static TRelease Release(const QString& zipPath, const QString& extract = QString())
    {
        TRelease release;
        release.Checksum = Sha256Hex(ReadFileBytes(zipPath));
        release.Id = QString::fromLatin1(release.Checksum);
        release.Title = QFileInfo(zipPath).completeBaseName();
        release.FileName = QFileInfo(zipPath).fileName();
        release.ExtractBase = extract;
        return release;
    }
};
