#pragma once
// Reads the titles of maps where they lie, loose or inside a pak archive: the map's header and at most the first
// 4 KiB of its entity lump.

#include "discovery/MapLocation.h"
#include "filesystem/ReadOnlyFile.h"

#include <QString>

// Keeps the last file open until the next map lies in another, since the maps of one archive follow each other.
class TMapTitleReader {
public:
    // The map's title (see TitleOfEntities); empty when it has none or cannot be read: an unknown version, a file
    // that does not open, a header or lump start that the file or the archive entry does not hold, or an entity lump
    // that runs past the entry's end are no errors here, for maps are outside input. Of a loose map only the bytes
    // read are checked: a lump whose first 4 KiB are there gives its title whatever length it claims.
    QString Read(const TMapLocation& location);

private:
    bool OpenFile(const QString& path);

    QString FOpenPath;
    TReadOnlyFile FFile;
};
