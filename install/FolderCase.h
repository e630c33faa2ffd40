#pragma once
// The letter case of what already exists in the Quake folder, applied to paths about to be written there, so that
// on a file system that tells case apart "id1/maps/x.bsp" lands in an existing "ID1/MAPS" instead of beside it.

#include "filesystem/FolderListing.h"

#include <QHash>
#include <QString>

#include <unordered_map>

class TFolderCase {
public:
    explicit TFolderCase(const QString& quakeFolder);

    // The relative path ('/' separators) with each part spelled as the existing entry of that name, letter case
    // aside; a part with no such entry keeps the spelling that an earlier path gave it, else its own. Each folder
    // is listed once, on first use.
    QString Apply(const QString& relativePath);
    // Whether the listings hold a file (or a link to one) at the relative path, spelled as Apply gives it: the
    // folders' listings answer, without a look at the file itself.
    bool HoldsFile(const QString& spelledPath);

private:
    const TFolderListing& ListingOf(const QString& relativeFolder);

    QString FQuakeFolder;
    std::unordered_map<QString, TFolderListing> FListings;   // by the folder's spelled relative path
    QHash<QString, QString> FSpelled;   // a folded relative path and its spelling
};
