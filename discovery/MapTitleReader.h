#pragma once
// Reads the titles of maps where they lie, loose or inside a pak archive: the map's header and at most the first
// 4 KiB of its entity lump.

#include "discovery/MapLocation.h"
#include "discovery/ReadOnlyFile.h"

#include <QString>

// Keeps the last file open until the next map lies in another, since the maps of one archive follow each other.
class TMapTitleReader {
public:
    // The map's title (see TitleOfEntities); empty when it has none or cannot be read: an unknown version, a file
    // or lump cut short, or a file that does not open are no errors here, for maps are outside input.
    QString Read(const TMapLocation& location);

private:
    bool OpenFile(const QString& path);

    QString FOpenPath;
    TReadOnlyFile FFile;
    qint64 FFileSize = -1;
};
