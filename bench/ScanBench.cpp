#include "bench/ScanBench.h"

#include "bench/BaselineScan.h"
#include "discovery/QuakeScan.h"

#include <QTemporaryDir>

#include <stdexcept>

TScanFigures RunScanBench(const TQuakeTreeShape& shape, int runs)
{
    QTemporaryDir tree;
    if (!tree.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const std::size_t expectedMaps = WriteQuakeTree(tree.path(), shape);

    ResetPeakMemory();
    TMapCatalogue catalogue;
    std::size_t baselineBytes = 0;
    TScanFigures figures;
    figures.Time = CompareMedians(
        runs,
        [&] {
            catalogue.Clear();
            if (!WalkQuakeFolder(tree.path(), catalogue).empty())
                throw std::runtime_error("the scan could not read an archive of the generated tree");
        },
        [&] { baselineBytes = BaselineScan(tree.path()); });
    figures.PeakMiB = PeakMemoryMiB();
    figures.Maps = catalogue.Maps().size();
    if (figures.Maps != expectedMaps || baselineBytes == 0)
        throw std::runtime_error("the scan found " + std::to_string(figures.Maps) + " maps, not " +
                                 std::to_string(expectedMaps));
    return figures;
}
