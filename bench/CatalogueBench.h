#pragma once
// Loading a catalogue document into the window's table and search, against Qt's JSON parse of the same bytes
// alone; and filtering the table for one typed letter.

#include "bench/Measure.h"

struct TCatalogueFigures {
    TComparison Time;
    double FilterMicroseconds = 0;   // median wall-clock time of one filter over every record
};

// Needs a QApplication.
TCatalogueFigures RunCatalogueBench(int records, int runs);
