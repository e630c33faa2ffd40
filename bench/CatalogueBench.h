#pragma once
// The catalogue window's whole path to a usable table, from its cached document, against Qt's JSON parse of the same
// bytes alone; one letter typed into its search until the table knows its new rows, at two sizes of the catalogue;
// and a hostile description shown in the details pane, against an ordinary one.

#include "bench/Measure.h"

struct TCatalogueFigures {
    TComparison Time;   // CPU time of the whole process, the session's worker among it
    double DocumentMiB = 0;
    double FilterMs = 0;   // median wall-clock time of one letter typed, over records records
    double LargeFilterMs = 0;   // the same over largeRecords records
    int FilterRows = 0;   // the rows left by the letter, of records
    TComparison Description;
};

// Needs a QApplication.
TCatalogueFigures RunCatalogueBench(int records, int largeRecords, int runs);
