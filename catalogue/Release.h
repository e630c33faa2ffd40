#pragma once
// One release of the community catalogue: a zip, where its files go, how it starts and what it needs.

#include "checksum/ChecksumKind.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <optional>

// A file of the zip as the record lists it.
struct TReleaseFile {
    QString Path;
    qint64 Bytes = -1;
    QByteArray Sha256;   // lowercase hex; empty when the record gives none
};

// "/zip/prefix/" goes to "/target/"; no target: the prefix is not extracted.
struct TExtractRule {
    QString ZipPrefix;
    std::optional<QString> Target;
};

struct TRelease {
    // The zip's SHA-256 for a JSON record, the file id (the zip's name without ".zip") for an XML one.
    QString Id;
    QByteArray Checksum;   // lowercase hex of the zip, of the kind below
    TChecksumKind ChecksumKind = TChecksumKind::Sha256;
    qint64 Bytes = -1;   // the zip's exact size, -1 when unknown
    qint64 MaxBytes = -1;   // the largest body a download may have, -1 when unbounded
    QString Title;
    QStringList Authors;
    QString FileName;   // "foo.zip"
    QString Type;
    QDate Date;
    QString DescriptionHtml;
    QStringList NotesHtml;
    QStringList Urls;   // in the order to try
    QVector<TReleaseFile> Files;
    QString ExtractBase;   // e.g. "{base}/id1/maps/"; empty when the record gives none
    QVector<TExtractRule> ExtractMapping;   // most specific (longest prefix) first; more specific than ExtractBase
    QString ZipBaseDir;
    QString CommandLine;
    QStringList StartMaps;
    QStringList DependencyFolders;   // game folders it needs, e.g. "quoth"
    QStringList Requires;   // Ids of the releases it needs
    QStringList Tags;   // every tag as published, "key=value"

    // The release's screenshot in a folder of screenshots named like the zips (ScreenshotFolder in
    // CatalogueSource.h); its name is one part of the path, whatever it holds.
    QUrl ScreenshotUrl(const QUrl& folder) const;
};
