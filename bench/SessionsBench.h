#pragma once
// Listing the saves and demos of one game, their headers read, against the baseline reads.

#include "bench/Measure.h"

#include <cstddef>

struct TSessionsFigures {
    TComparison Time;
    std::size_t Saves = 0;
    std::size_t Demos = 0;
};

// Writes a game of that many saves (half in its folder, half in an engine's user folder) and demos (half loose,
// half in two archives) into a temporary folder, measures, and removes it again.
TSessionsFigures RunSessionsBench(int saves, int demos, int runs);
