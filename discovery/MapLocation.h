#pragma once
// Where a map's bytes lie: a loose map file, or an entry of a pak archive.

#include <QString>

#include <optional>

struct TMapLocation {
    QString File;
    // Where the map begins in File: an archive entry's offset, 0 for a loose map.
    qint64 Offset = 0;
    // An archive entry's size; a loose map runs to the end of its file.
    std::optional<qint64> Size;

    friend bool operator==(const TMapLocation&, const TMapLocation&) = default;
};
