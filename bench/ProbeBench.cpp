/*
 * Times the installation search over an empty temporary home and then over this machine's own
 * places, by a median of wall-clock times. The first search must find nothing, or its figure would
 * not be that of a miss; the second also records how many installations it found.
 */
#include "bench/ProbeBench.h"

#include "installations/InstallFinder.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

double MedianMicroseconds(int runs, const std::function<void()>& work)
{
    work();   // warms the caches, as a second start of the launcher finds them
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle times, so the third of 4. It needs
    // runs to be at least 1.
    return times[times.size() / 2];
}

}   // namespace

TProbeFigures RunProbeBench(int runs)
{
    QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("cannot make a temporary home folder");
    const TInstallPlaces none{.Home = home.path(),
                              .ConfigHome = home.filePath(QStringLiteral(".config")),
                              .DataFolders = {home.filePath(QStringLiteral("usr/share/games/quake"))}};
    const TInstallPlaces thisMachine = SystemInstallPlaces();

    TProbeFigures figures;
    figures.NoneMicroseconds = MedianMicroseconds(runs, [&] {
        if (!FindQuakeInstallations(none).isEmpty())
            throw std::runtime_error("an empty home folder holds an installation");
    });
    figures.ThisMachineMicroseconds = MedianMicroseconds(
        runs, [&] { figures.ThisMachineFound = std::size_t(FindQuakeInstallations(thisMachine).size()); });
    return figures;
}
