#include "bench/ScanBench.h"

#include "bench/BaselineScan.h"
#include "discovery/QuakeScan.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace {

// Writes what is cached back to disk and drops the page cache, so the next walk reads from the disk; false when
// this process may not (only root may).
bool DropPageCache()
{
    QFile dropCaches(QStringLiteral("/proc/sys/vm/drop_caches"));
    ::sync();
    return dropCaches.open(QIODevice::WriteOnly) && dropCaches.write("3") == 1;
}

// A walk from a cold page cache, in wall-clock milliseconds: the disk's wait is what the player sees.
double ColdMilliseconds(const std::function<void()>& walk)
{
    if (!DropPageCache())
        throw std::runtime_error("cannot drop the page cache");
    const auto start = std::chrono::steady_clock::now();
    walk();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}   // namespace

TScanFigures RunScanBench(const TQuakeTreeShape& shape, int runs, int coldRuns)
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
    if (DropPageCache()) {
        figures.Cold = CompareMedianFigures(
            coldRuns,
            [&] {
                return ColdMilliseconds([&] {
                    catalogue.Clear();
                    (void)WalkQuakeFolder(tree.path(), catalogue);
                });
            },
            [&] { return ColdMilliseconds([&] { baselineBytes = BaselineScan(tree.path()); }); });
    }
    figures.Maps = catalogue.Maps().size();
    if (figures.Maps != expectedMaps || baselineBytes == 0)
        throw std::runtime_error("the scan found " + std::to_string(figures.Maps) + " maps, not " +
                                 std::to_string(expectedMaps));
    return figures;
}
