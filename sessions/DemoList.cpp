#include "sessions/DemoList.h"

#include "discovery/NumberedPaks.h"
#include "discovery/PakReader.h"
#include "filesystem/FileSystem.h"
#include "filesystem/ReadOnlyFile.h"
#include "sessions/DemoMap.h"
#include "sessions/GameFolder.h"

#include <QByteArray>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view kDemoExtension = ".dem";

class TDemoLister {
public:
    std::vector<TDemo> List(const TGameFolder& folder)
    {
        AddLooseDemos(folder);
        for (const std::size_t entry : NumberedPaks(folder.Listing))
            AddArchivedDemos(folder.Listing, entry, JoinPath(folder.Path, folder.Listing.Name(entry)));
        // Moving the vector out spares a copy but leaves the lister spent, so ListDemos makes a
        // new one for each call.
        return std::move(FDemos);
    }

private:
    void AddLooseDemos(const TGameFolder& folder)
    {
        const TFolderListing& listing = folder.Listing;
        for (std::size_t entry = 0; entry < listing.Count(); ++entry) {
            if (!listing.NameEndsWith(entry, kDemoExtension) || !listing.IsFile(entry))
                continue;
            QString name = listing.Name(entry);
            QString path = JoinPath(folder.Path, name);
            name.chop(qsizetype(kDemoExtension.size()));
            TReadOnlyFile file;
            QString map = listing.OpenForReading(entry, file) ? MapAt(file, 0, kDemoStartBytes) : QString();
            FDemos.push_back(TDemo{std::move(name), std::move(path), false, std::move(map)});
        }
    }

    void AddArchivedDemos(const TFolderListing& folder, std::size_t entry, const QString& archivePath)
    {
        TReadOnlyFile archive;
        if (!folder.OpenForReading(entry, archive))
            return;
        // Demos are appended while the directory is being read, so an exception part way through
        // loses none of those already found, and List goes on to the next archive.
        try {
            ListPakEntries(archive, [&](const TPakEntry& stored) {
                // Stored names are compared as the engine looks them up: exactly.
                const std::string_view name(stored.Name.data(), std::size_t(stored.Name.size()));
                if (!name.ends_with(kDemoExtension))
                    return;
                // The name keeps its folders: "demos/run.dem" becomes "demos/run". The read size
                // is capped at the entry's own, so that a short demo's map is not sought in the
                // bytes stored after it.
                FDemos.push_back(TDemo{QString::fromUtf8(name.data(), qsizetype(name.size() - kDemoExtension.size())),
                                       archivePath, true,
                                       MapAt(archive, stored.Offset, std::min<qint64>(stored.Size, kDemoStartBytes))});
            });
        } catch (const std::runtime_error&) {
            // A damaged archive keeps the demos its directory gave before.
        }
    }

    // The map from the demo's first page, read further, twice as far each time, while its messages run on past
    // what is held: most demos are told by one read, a hostile one costs a few reads and parses of at most size.
    QString MapAt(const TReadOnlyFile& file, qint64 offset, qint64 size)
    {
        if (FStart.isEmpty())
            FStart.resize(kDemoStartBytes);
        qint64 held = 0;
        for (qint64 wanted = std::min(size, kDemoFirstReadBytes);; wanted = std::min(size, 2 * wanted)) {
            const qint64 got = file.ReadAt(offset + held, FStart.data() + held, wanted - held);
            if (got < 0)
                return QString();
            held += got;
            const TDemoStart start = ReadDemoStart(QByteArrayView(FStart.constData(), held));
            if (!start.Cut || held < wanted || wanted == size)
                return start.Map;
        }
    }

    QByteArray FStart;   // the start of the demo being read, one buffer for all
    std::vector<TDemo> FDemos;
};

}   // namespace

std::vector<TDemo> ListDemos(const QString& quakeDir, const QString& game)
{
    // A game without a folder gives an empty list, not an error.
    const std::optional<TGameFolder> folder = FindGameFolder(quakeDir, game);
    return folder ? TDemoLister().List(*folder) : std::vector<TDemo>();
}
