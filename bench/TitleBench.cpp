/*
 * Builds a temporary tree of titled maps, scans it once, and times the reading of their titles
 * against a baseline given the same list of locations. Building and scanning stay outside the
 * timed calls. The counts that those calls leave behind are checked afterwards, so figures are
 * returned only when the number of titles equals the number of maps written.
 */
#include "bench/TitleBench.h"

#include "bench/BaselineTitles.h"
#include "bench/QuakeTree.h"
#include "discovery/MapTitleReader.h"
#include "discovery/QuakeScan.h"

#include <QTemporaryDir>

#include <stdexcept>
#include <string>
#include <vector>

TTitleFigures RunTitleBench(int archivedMaps, int looseMaps, int runs)
{
    QTemporaryDir tree;
    if (!tree.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const std::size_t expectedMaps = WriteTitledMaps(tree.path(), archivedMaps, looseMaps);
    TMapCatalogue catalogue;
    if (!WalkQuakeFolder(tree.path(), catalogue).empty())
        throw std::runtime_error("the scan could not read the archive of the titled maps");
    std::vector<TMapLocation> maps;
    for (std::size_t index = 0; index < catalogue.Maps().size(); ++index)
        maps.push_back(catalogue.Maps().Location(index).value());

    TTitleFigures figures;
    std::size_t baselineBytes = 0;
    figures.Time = CompareMedians(
        runs,
        [&] {
            // Each call makes a new reader and restarts the count, so Titles holds the last run's
            // number and not a sum over the runs.
            TMapTitleReader reader;
            figures.Titles = 0;
            for (const TMapLocation& map : maps)
                figures.Titles += reader.Read(map).isEmpty() ? 0 : 1;
        },
        [&] { baselineBytes = BaselineTitles(maps); });
    if (figures.Titles != expectedMaps || baselineBytes == 0)
        throw std::runtime_error("the titles of " + std::to_string(figures.Titles) + " maps were read, not " +
                                 std::to_string(expectedMaps));
    return figures;
}
