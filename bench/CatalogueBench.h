#pragma once
// Loading a catalogue document into the window's table and search, against Qt's JSON parse of the same bytes
// alone; filtering the table for one typed letter; and a hostile description shown in the details pane, against an
// ordinary one.

#include "bench/Measure.h"

struct TCatalogueFigures {
    TComparison Time;
    double FilterMicroseconds = 0;   // median wall-clock time of one filter over every record
    TComparison Description;
};

// Needs a QApplication.
TCatalogueFigures RunCatalogueBench(int records, int runs);
