/*
 * Fills a Quake folder from a synthetic catalogue, then times ReleasesFoundInstalled against a
 * bare stat of every file the records name. While writing, it gathers what both sides must find:
 * the ids of the releases written whole, and the number of files written. The results left by the
 * timed calls are checked against these, so figures come back only when both sides gave the
 * expected answer.
 */
#include "bench/InPlaceBench.h"

#include "bench/BaselineInPlace.h"
#include "bench/SyntheticCatalogue.h"
#include "catalogue/CatalogueDocument.h"
#include "install/ReleaseInstall.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace {

// Of every 75 records: one map and one mod whole, a map with a file missing, a map with a file changed.
enum class TPresence { Absent, Whole, Partly, Changed };

// Remainder 3 and those from 5 to 74 stay absent: n = 79 leaves 4 and is changed, n = 78 leaves 3
// and is not written.
TPresence PresenceOf(int n)
{
    switch (n % 75) {
    case 0:
    case 1:
        return TPresence::Whole;
    case 2:
        return TPresence::Partly;
    case 4:
        return TPresence::Changed;
    }
    return TPresence::Absent;
}

}   // namespace

TInPlaceFigures RunInPlaceBench(int records, int runs)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString quake = folder.filePath("quake");
    const TCatalogueReading catalogue = ReadCatalogue(SyntheticCatalogue(records));
    if (!catalogue.Error.isEmpty() || catalogue.Releases.size() != records)
        throw std::runtime_error("the synthetic catalogue did not read");

    // The player's own: the game's archive and maps of no release.
    WriteFileBytes(QDir(quake).filePath("id1/pak0.pak"), QByteArray(4096, 'p'));
    for (int map = 0; map < 300; ++map)
        WriteFileBytes(QDir(quake).filePath(QStringLiteral("id1/maps/own%1.bsp").arg(map)), "own map");
    QSet<QString> expected;
    std::vector<std::string> named;
    std::size_t written = 0;
    for (int n = 0; n < records; ++n) {
        const TPresence presence = PresenceOf(n);
        const std::vector<TSyntheticFile> files = SyntheticFiles(n);
        for (std::size_t f = 0; f < files.size(); ++f) {
            const QString path = QDir(quake).filePath(files[f].Target);
            // The path is noted before absent files are skipped, so the baseline also asks about
            // files that are not there.
            named.push_back(QFile::encodeName(path).toStdString());
            if (presence == TPresence::Absent || (presence == TPresence::Partly && f == 1))
                continue;
            QByteArray bytes = files[f].Bytes;
            // The length stays the same, so the file's size alone cannot tell it from the
            // release's own.
            if (presence == TPresence::Changed && f == 1)
                bytes[0] = 'R';
            WriteFileBytes(path, bytes);
            ++written;
        }
        if (presence == TPresence::Whole)
            expected.insert(SyntheticId(n));
    }

    TInPlaceFigures figures;
    figures.Named = named.size();
    QStringList found;
    std::size_t files = 0;
    figures.Time = CompareMedians(
        runs, [&] { found = ReleasesFoundInstalled(catalogue.Releases, quake); },
        [&] { files = BaselineInPlace(named); });
    figures.Found = std::size_t(found.size());
    // Compared as sets, since the order in which the releases are found does not matter here.
    if (QSet<QString>(found.cbegin(), found.cend()) != expected || files != written)
        throw std::runtime_error("found " + std::to_string(found.size()) + " releases in place, not " +
                                 std::to_string(expected.size()));
    return figures;
}
