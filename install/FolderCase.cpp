/*
 * Walks a relative path down from the Quake folder, matching each part against the listing of the
 * folder spelled so far. Spellings and listings are kept as long as the object lives, so later
 * paths agree with earlier ones, but entries that appear on disk after their folder was listed go
 * unseen.
 */
#include "install/FolderCase.h"

#include "filesystem/FileSystem.h"
#include "install/EntryPath.h"

TFolderCase::TFolderCase(const QString& quakeFolder) : FQuakeFolder(quakeFolder) {}

QString TFolderCase::Apply(const QString& relativePath)
{
    QString spelled;
    qsizetype partStart = 0;
    while (partStart < relativePath.size()) {
        qsizetype partEnd = relativePath.indexOf(u'/', partStart);
        if (partEnd < 0)
            partEnd = relativePath.size();
        // The key is the folded path up to this part: "Maps/a.bsp" and "maps/b.bsp" share the key
        // "maps", so the spelling settled for the first serves both.
        const QString folded = FoldedPath(relativePath.left(partEnd));
        auto known = FSpelled.constFind(folded);
        if (known == FSpelled.constEnd()) {
            const QString part = relativePath.mid(partStart, partEnd - partStart);
            const TFolderListing& parent = ListingOf(spelled);
            const QByteArray name = part.toUtf8();
            const auto existing = parent.Find(std::string_view(name.constData(), std::size_t(name.size())));
            const QString prefix = spelled.isEmpty() ? QString() : spelled + u'/';
            known = FSpelled.insert(folded, prefix + (existing ? parent.Name(*existing) : part));
        }
        spelled = *known;
        partStart = partEnd + 1;
    }
    return spelled;
}

bool TFolderCase::HoldsFile(const QString& spelledPath)
{
    const qsizetype slash = spelledPath.lastIndexOf(u'/');
    const TFolderListing& parent = ListingOf(slash < 0 ? QString() : spelledPath.left(slash));
    // Without a slash the index is -1, so the name starts at 0 and is the whole path.
    const QByteArray name = QStringView(spelledPath).mid(slash + 1).toUtf8();
    const auto entry = parent.Find(std::string_view(name.constData(), std::size_t(name.size())));
    return entry && parent.IsRegularFile(*entry);
}

const TFolderListing& TFolderCase::ListingOf(const QString& relativeFolder)
{
    auto listing = FListings.find(relativeFolder);
    if (listing == FListings.end()) {
        const QString path = relativeFolder.isEmpty() ? FQuakeFolder : JoinPath(FQuakeFolder, relativeFolder);
        // A folder that cannot be listed is kept as an empty listing, so it is not tried again.
        listing = FListings.try_emplace(relativeFolder, path).first;
    }
    return listing->second;
}
