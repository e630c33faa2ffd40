#pragma once
// The walk over a synthetic Quake tree against the baseline walk.

#include "bench/Measure.h"
#include "bench/QuakeTree.h"

struct TScanFigures {
    TComparison Time;
    std::size_t Maps = 0;
    double PeakMiB = 0;
};

// Writes the tree into a temporary folder, measures, and removes the tree again.
TScanFigures RunScanBench(const TQuakeTreeShape& shape, int runs);
