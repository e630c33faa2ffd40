#pragma once
// The search for Quake installations where there are none, as the window runs it before it first shows.

#include <cstddef>

struct TProbeFigures {
    double NoneMicroseconds = 0;   // a home folder without any of the places, and no data folder
    double ThisMachineMicroseconds = 0;   // this machine's own places
    std::size_t ThisMachineFound = 0;
};

// Medians of runs searches each, in wall-clock time: what the player waits for.
TProbeFigures RunProbeBench(int runs);
