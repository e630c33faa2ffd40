/*
 * Walks from the root down the game's path, one folder name at a time, replacing path and listing
 * together so that both describe the same folder.
 */
#include "sessions/GameFolder.h"

#include "filesystem/FileSystem.h"

std::optional<TGameFolder> FindGameFolder(const QString& root, const QString& game)
{
    if (root.isEmpty())
        return std::nullopt;
    TGameFolder folder{root, TFolderListing(root)};
    const QString path = QString(game).replace(PathSeparator(), u'/');
    // A doubled or trailing separator gives an empty step: "a//b/" walks to a, then b.
    for (const QStringView step : QStringView(path).tokenize(u'/')) {
        if (step.isEmpty())
            continue;
        const QByteArray name = step.toUtf8();
        const std::optional<std::size_t> entry =
            folder.Listing.Find(std::string_view(name.constData(), std::size_t(name.size())));
        if (!entry || !folder.Listing.IsFolder(*entry))
            return std::nullopt;
        // The path is joined first, since entry is an index into the listing that the next line
        // replaces.
        folder.Path = JoinPath(folder.Path, folder.Listing.Name(*entry));
        folder.Listing = TFolderListing(folder.Listing, *entry);
    }
    if (!folder.Listing.IsListed())
        return std::nullopt;
    return folder;
}
