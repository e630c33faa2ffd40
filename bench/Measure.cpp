#include "bench/Measure.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

namespace {

double CpuMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// CPU time of this thread, user and system: other processes on a busy machine do not count, while every system
// call made on the way, the file system's work included, does. The trees are in the cache, so nothing waits.
double MillisecondsOf(const std::function<void()>& work)
{
    const double start = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}   // namespace

TComparison CompareMedians(int runs, const std::function<void()>& ours, const std::function<void()>& baseline,
                           const std::function<void()>& betweenRuns)
{
    const auto timed = [&betweenRuns](const std::function<void()>& work) {
        const double ms = MillisecondsOf(work);
        if (betweenRuns)
            betweenRuns();
        return ms;
    };
    return CompareMedianFigures(
        runs, [&] { return timed(ours); }, [&] { return timed(baseline); });
}

TComparison CompareMedianFigures(int runs, const std::function<double()>& ours, const std::function<double()>& baseline)
{
    ours();
    baseline();
    std::vector<double> oursMs;
    std::vector<double> baselineMs;
    for (int run = 0; run < runs; ++run) {
        oursMs.push_back(ours());
        baselineMs.push_back(baseline());
    }
    return TComparison{Median(oursMs), Median(baselineMs)};
}

double ProcessMillisecondsOf(const std::function<void()>& work)
{
    const double start = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - start;
}

void ResetPeakMemory()
{
    // What earlier figures freed goes back to the system first, so that the peak starts from what is in use.
    malloc_trim(0);
    // Linux resets the VmHWM figure when "5" is written here.
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

double PeakMemoryMiB()
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    // Without /proc: the peak of the whole run.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void PrintFigure(const std::string& name, double value)
{
    std::printf("%s: %.3f\n", name.c_str(), value);
}

void PrintFigure(const std::string& name, std::size_t count)
{
    std::printf("%s: %zu\n", name.c_str(), count);
}
