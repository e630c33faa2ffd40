/*
 * Finds out whether a game folder leans on Quoth or Nehahra by searching its text files for their
 * names. The Quake folder is listed first, and only a base mod present there can be reported. One
 * buffer serves all the files read.
 */
#include "discovery/BaseModNeeds.h"

#include "filesystem/FileSystem.h"
#include "filesystem/FolderListing.h"
#include "filesystem/ReadOnlyFile.h"

#include <QByteArray>
#include <QByteArrayView>

namespace {

constexpr qint64 kTextBytesRead = qint64{64} * 1024;
constexpr int kTextFilesRead = 32;

bool NamesIgnoringCase(QByteArrayView text, QByteArrayView lowerName)
{
    // A plain substring search, so the name also counts inside a longer word; lowerName must
    // already be in lower case.
    return text.toByteArray().toLower().contains(lowerName);
}

}   // namespace

TBaseModNeeds BaseModNeeds(const QString& quakeDir, const QString& gameFolder)
{
    const TFolderListing quake(quakeDir);
    const auto present = [&](std::string_view name) {
        const std::optional<std::size_t> entry = quake.Find(name);
        return entry && quake.IsFolder(*entry) && quake.Name(*entry).compare(gameFolder, Qt::CaseInsensitive) != 0;
    };
    const bool quothPresent = present("quoth"), nehahraPresent = present("nehahra");
    TBaseModNeeds needs;
    // Without either base mod no answer could become true, so the game folder is not even listed.
    if (!quothPresent && !nehahraPresent)
        return needs;

    const TFolderListing game(JoinPath(quakeDir, gameFolder));
    QByteArray text(kTextBytesRead, Qt::Uninitialized);
    int read = 0;
    for (std::size_t entry = 0; entry < game.Count() && read < kTextFilesRead; ++entry) {
        if (!game.NameEndsWith(entry, ".txt") || !game.IsFile(entry))
            continue;
        // Counted before opening, so files that cannot be read use up the limit too.
        ++read;
        TReadOnlyFile file;
        if (!game.OpenForReading(entry, file))
            continue;
        const qint64 size = file.ReadAt(0, text.data(), kTextBytesRead);
        if (size <= 0)
            continue;
        // Only the bytes just read are searched; the rest of the buffer may hold an earlier file's
        // text.
        const QByteArrayView bytes(text.constData(), size);
        needs.Quoth = needs.Quoth || (quothPresent && NamesIgnoringCase(bytes, "quoth"));
        needs.Nehahra = needs.Nehahra || (nehahraPresent && NamesIgnoringCase(bytes, "nehahra"));
    }
    return needs;
}
