#pragma once
// Start-up to the drawn window: the launcher on an empty Quake folder against a program that shows one label.

#include "bench/Measure.h"

#include <QString>

// Starts each program runs times, alternating, on the X server that DISPLAY names, and gives the medians of the
// wall-clock time from the start of the process until the X server first draws into its top-level window (the
// DAMAGE extension tells). Throws std::runtime_error when there is no X server or a program draws no window.
TComparison RunStartupBench(const QString& launcher, const QString& bareWindow, int runs);
