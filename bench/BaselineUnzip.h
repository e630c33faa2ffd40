#pragma once
// The work that no install of a zip can avoid, as the yardstick for the real one.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

struct TUnzipped {
    std::size_t Bytes = 0;   // written
    QByteArray ZipSha256;   // lowercase hex
    std::vector<QByteArray> FileSha256;   // of each entry, in the zip's order, lowercase hex
};

// What an install must do at least: the zip's SHA-256, then every entry extracted below folder with libzip and
// hashed as it is written, with the same hash library as the install. No checks, no staging, no record.
TUnzipped BaselineUnzip(const QString& zipPath, const QString& folder);
