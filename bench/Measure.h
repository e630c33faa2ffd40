#pragma once
// Time and memory measurement for the benchmarks.

#include <cstddef>
#include <functional>
#include <string>

struct TComparison {
    double OursMs = 0;
    double BaselineMs = 0;
    double Ratio() const { return OursMs / BaselineMs; }
};

// Runs each once to warm caches, then runs times each, alternating; gives the median CPU times of this thread.
// betweenRuns, when given, runs untimed after each run of either, to put back what a run changed.
TComparison CompareMedians(int runs, const std::function<void()>& ours, const std::function<void()>& baseline,
                           const std::function<void()>& betweenRuns = nullptr);
// The same for work that measures itself: each run gives its own figure in milliseconds.
TComparison CompareMedianFigures(int runs, const std::function<double()>& ours,
                                 const std::function<double()>& baseline);

// The CPU time of the whole process, every thread of it, that work takes, in milliseconds: for work that hands
// parts of itself to other threads.
double ProcessMillisecondsOf(const std::function<void()>& work);

// Forgets the peak resident memory so far, and gives back to the system what was freed, so the next peak belongs to
// what runs after.
void ResetPeakMemory();
// The peak resident memory since the last reset, in MiB.
double PeakMemoryMiB();

// One figure line: "name: value".
void PrintFigure(const std::string& name, double value);
void PrintFigure(const std::string& name, std::size_t count);
