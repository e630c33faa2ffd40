#pragma once
// The walk over a synthetic Quake tree against the baseline walk.

#include "bench/Measure.h"
#include "bench/QuakeTree.h"

#include <optional>

struct TScanFigures {
    TComparison Time;
    std::size_t Maps = 0;
    double PeakMiB = 0;
    // The same walks from a cold page cache, in wall-clock time; none where the page cache cannot be dropped.
    std::optional<TComparison> Cold;
};

// Writes the tree into a temporary folder, measures runs walks each from the cache and coldRuns each from the disk,
// and removes the tree again.
TScanFigures RunScanBench(const TQuakeTreeShape& shape, int runs, int coldRuns);
