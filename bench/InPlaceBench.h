#pragma once
// Finding the releases of the catalogue that are in place in a Quake folder already, against a bare look at every
// file the records name.

#include "bench/Measure.h"

#include <cstddef>

struct TInPlaceFigures {
    TComparison Time;
    std::size_t Named = 0;   // the files the records name
    std::size_t Found = 0;   // the releases found in place
};

// Writes a Quake folder holding a few of the releases of a catalogue of records records (some of them whole, some
// partly or changed) and files of no release, measures, and removes it again.
TInPlaceFigures RunInPlaceBench(int records, int runs);
