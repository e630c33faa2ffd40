#pragma once
// Reading the titles of the maps of one archive and of loose maps, against the baseline reads.

#include "bench/Measure.h"

#include <cstddef>

struct TTitleFigures {
    TComparison Time;
    std::size_t Titles = 0;
};

// Writes the maps into a temporary folder, finds them with the walk, measures, and removes them again.
TTitleFigures RunTitleBench(int archivedMaps, int looseMaps, int runs);
