#pragma once
// Installing a release's zip, checksums and all, against extracting it with the zip library alone.

#include "bench/Measure.h"

struct TInstallFigures {
    TComparison Time;
    double ZipMiB = 0;
    double PeakBeforeMiB = 0;   // resident memory just before an install
    double PeakDuringMiB = 0;   // the peak while it runs
};

// Writes a zip of files entries of about fileBytes each into a temporary folder, measures, and removes it again.
TInstallFigures RunInstallBench(int files, int fileBytes, int runs);
