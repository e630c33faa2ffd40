// Prints the benchmark figures, one "name: value" line each. Times are medians of runs in CPU milliseconds of the
// benchmark thread, except the search for installations, in wall-clock microseconds, and the start-up, in wall-clock
// milliseconds; ratios are ours over the baseline. Arguments name the groups to run (scan, probe, titles, sessions,
// startup, fill, catalogue, in_place, install), for measuring one while working on it; none runs them all.

#include "bench/CatalogueBench.h"
#include "bench/FillBench.h"
#include "bench/InPlaceBench.h"
#include "bench/InstallBench.h"
#include "bench/ProbeBench.h"
#include "bench/ScanBench.h"
#include "bench/SessionsBench.h"
#include "bench/StartupBench.h"
#include "bench/TitleBench.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kScanRuns = 11;
constexpr int kColdScanRuns = 5;
constexpr int kFillRuns = 9;
constexpr int kFillMaps = 100000;
constexpr int kProbeRuns = 101;
constexpr int kTitleRuns = 11;
constexpr int kArchivedTitledMaps = 2048;
constexpr int kLooseTitledMaps = 2000;
constexpr int kSessionSaves = 2000;
constexpr int kSessionDemos = 500;
constexpr int kSessionRuns = 11;
constexpr int kCatalogueRecords = 2000;
constexpr int kLargeCatalogueRecords = 20000;
constexpr int kCatalogueRuns = 7;
constexpr int kInPlaceRuns = 11;
constexpr int kStartupRuns = 11;
constexpr int kInstallRuns = 5;
constexpr int kInstallFiles = 500;
constexpr int kInstallFileBytes = 180 * 1024;   // deflated to a zip of about 50 MiB

void PrintComparison(const std::string& prefix, const TComparison& time)
{
    PrintFigure(prefix + "_ours_ms", time.OursMs);
    PrintFigure(prefix + "_baseline_ms", time.BaselineMs);
    PrintFigure(prefix + "_ratio", time.Ratio());
}

void PrintFill(const std::string& prefix, const TFillFigures& figures)
{
    PrintComparison(prefix, figures.Time);
    PrintFigure(prefix + "_peak_rss_mib", figures.PeakMiB);
}

void Scan()
{
    // The reference tree: 2,000 mods, every other one two levels deep, each with one archive of 300 entries
    // (40 maps) and 20 loose maps. Measured before the GUI exists, so its memory figure is the scan's own.
    const TScanFigures scan = RunScanBench(TQuakeTreeShape(), kScanRuns, kColdScanRuns);
    PrintComparison("scan", scan.Time);
    PrintFigure("scan_maps", scan.Maps);
    PrintFigure("scan_peak_rss_mib", scan.PeakMiB);
    if (scan.Cold)
        PrintComparison("scan_cold", *scan.Cold);
    else
        std::printf("# scan_cold_*: not measured, as only root may drop the page cache\n");
}

void Probe()
{
    const TProbeFigures probe = RunProbeBench(kProbeRuns);
    PrintFigure("probe_none_us", probe.NoneMicroseconds);
    PrintFigure("probe_this_machine_us", probe.ThisMachineMicroseconds);
    PrintFigure("probe_this_machine_found", probe.ThisMachineFound);
}

void Titles()
{
    // The maps of one archive, and as many loose ones, each with a titled worldspawn.
    const TTitleFigures titles = RunTitleBench(kArchivedTitledMaps, kLooseTitledMaps, kTitleRuns);
    PrintComparison("titles", titles.Time);
    PrintFigure("titles_maps", titles.Titles);
}

void Sessions()
{
    // One game's saves, half in an engine's user folder, and demos, half in its archives, with their headers.
    const TSessionsFigures sessions = RunSessionsBench(kSessionSaves, kSessionDemos, kSessionRuns);
    PrintComparison("sessions", sessions.Time);
    PrintFigure("sessions_saves", sessions.Saves);
    PrintFigure("sessions_demos", sessions.Demos);
}

void Startup()
{
    // The launcher started on an empty Quake folder until its window's content is painted, against a bare Qt
    // window with one label.
    PrintComparison("startup", RunStartupBench(QStringLiteral(OSTRYX_BENCH_LAUNCHER),
                                               QStringLiteral(OSTRYX_BENCH_BARE_WINDOW), kStartupRuns));
}

void Fill()
{
    // The user's locale, and the other one of C and en_US, since the two sort by different means.
    const QLocale userLocale;
    const QLocale otherLocale = userLocale.language() == QLocale::C ? QLocale("en_US") : QLocale::c();
    const TFillFigures fill = RunFillBench(kFillMaps, userLocale, kFillRuns);
    const TFillFigures otherFill = RunFillBench(kFillMaps, otherLocale, kFillRuns);
    std::printf("# fill_* sorted under the locale %s, %s under %s\n", qPrintable(userLocale.name()),
                otherLocale.language() == QLocale::C ? "fill_c_*" : "fill_en_us_*", qPrintable(otherLocale.name()));
    PrintFigure("fill_texts", std::size_t(kFillMaps));
    PrintFill("fill", fill);
    PrintFill(otherLocale.language() == QLocale::C ? "fill_c" : "fill_en_us", otherFill);
}

void Catalogue()
{
    // The window from its cached document to a table the player can use, in the CPU time of every thread.
    const TCatalogueFigures catalogue = RunCatalogueBench(kCatalogueRecords, kLargeCatalogueRecords, kCatalogueRuns);
    PrintComparison("catalogue", catalogue.Time);
    PrintFigure("catalogue_records", std::size_t(kCatalogueRecords));
    PrintFigure("catalogue_document_mib", catalogue.DocumentMiB);
    PrintFigure("catalogue_filter_one_letter_ms", catalogue.FilterMs);
    PrintFigure("catalogue_filter_rows", std::size_t(catalogue.FilterRows));
    PrintFigure("catalogue_large_records", std::size_t(kLargeCatalogueRecords));
    PrintFigure("catalogue_large_filter_one_letter_ms", catalogue.LargeFilterMs);
    PrintComparison("description", catalogue.Description);
}

void InPlace()
{
    // The catalogue's releases that are in a Quake folder already, against a stat of every file they name.
    const TInPlaceFigures inPlace = RunInPlaceBench(kCatalogueRecords, kInPlaceRuns);
    PrintComparison("in_place", inPlace.Time);
    PrintFigure("in_place_files_named", inPlace.Named);
    PrintFigure("in_place_found", inPlace.Found);
}

void Install()
{
    // A release's zip installed as the player's install does it (its preview, its checksum and every file's hash
    // checked, the journal and the ledger written), against libzip and the same hashes alone.
    const TInstallFigures install = RunInstallBench(kInstallFiles, kInstallFileBytes, kInstallRuns);
    PrintComparison("install", install.Time);
    PrintFigure("install_zip_mib", install.ZipMiB);
    PrintFigure("install_peak_rss_before_mib", install.PeakBeforeMiB);
    PrintFigure("install_peak_rss_during_mib", install.PeakDuringMiB);
}

struct TGroup {
    const char* Name;
    void (*Run)();
    bool NeedsApplication;
};

// In the order they run: the scan before the GUI exists, so that its memory figure is its own; the install last,
// as its zip is large.
constexpr TGroup kGroups[] = {
    {"scan", Scan, false},          {"probe", Probe, false},      {"titles", Titles, false},
    {"sessions", Sessions, false},  {"startup", Startup, false},  {"fill", Fill, true},
    {"catalogue", Catalogue, true}, {"in_place", InPlace, false}, {"install", Install, false},
};

}   // namespace

int main(int argc, char** argv)
{
    try {
        std::vector<std::string> chosen(argv + 1, argv + argc);
        for (const std::string& name : chosen) {
            if (std::none_of(std::begin(kGroups), std::end(kGroups), [&](const TGroup& g) { return name == g.Name; }))
                throw std::runtime_error("no such group of figures: " + name);
        }
        std::unique_ptr<QApplication> application;
        for (const TGroup& group : kGroups) {
            if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), group.Name) == chosen.end())
                continue;
            if (group.NeedsApplication && !application) {
                if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                application = std::make_unique<QApplication>(argc, argv);
            }
            group.Run();
            std::fflush(stdout);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ostryx-bench: %s\n", error.what());
        return 1;
    }
}
