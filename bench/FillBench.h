#pragma once
// Filling the Maps list for "(all)" on the real list widget, from the catalogue, against making the same texts and
// a plain sort of them.

#include "bench/Measure.h"

#include <QLocale>

struct TFillFigures {
    TComparison Time;
    double PeakMiB = 0;
};

// Needs a QApplication. Sorts under the given locale, which becomes the default meanwhile.
TFillFigures RunFillBench(int mapCount, const QLocale& locale, int runs);
