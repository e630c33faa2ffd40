// Prints the benchmark figures, one "name: value" line each. Times are medians of runs in CPU milliseconds of the
// benchmark thread, except the search for installations, in wall-clock microseconds, and the start-up, in wall-clock
// milliseconds; ratios are ours over the baseline.

#include "bench/CatalogueBench.h"
#include "bench/FillBench.h"
#include "bench/InstallBench.h"
#include "bench/ProbeBench.h"
#include "bench/ScanBench.h"
#include "bench/SessionsBench.h"
#include "bench/StartupBench.h"
#include "bench/TitleBench.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <string>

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
constexpr int kCatalogueRuns = 7;
constexpr int kStartupRuns = 11;
constexpr int kInstallRuns = 5;
constexpr int kInstallFiles = 500;
constexpr int kInstallFileBytes = 180 * 1024;   // deflated to a zip of about 50 MiB

void PrintFill(const std::string& prefix, const TFillFigures& figures)
{
    PrintFigure(prefix + "_ours_ms", figures.Time.OursMs);
    PrintFigure(prefix + "_baseline_ms", figures.Time.BaselineMs);
    PrintFigure(prefix + "_ratio", figures.Time.Ratio());
    PrintFigure(prefix + "_peak_rss_mib", figures.PeakMiB);
}

}   // namespace

int main(int argc, char** argv)
{
    try {
        // The reference tree: 2,000 mods, every other one two levels deep, each with one archive of 300 entries
        // (40 maps) and 20 loose maps. Measured before the GUI exists, so its memory figure is the scan's own.
        const TScanFigures scan = RunScanBench(TQuakeTreeShape(), kScanRuns, kColdScanRuns);
        const TProbeFigures probe = RunProbeBench(kProbeRuns);
        // The maps of one archive, and as many loose ones, each with a titled worldspawn.
        const TTitleFigures titles = RunTitleBench(kArchivedTitledMaps, kLooseTitledMaps, kTitleRuns);
        // One game's saves, half in an engine's user folder, and demos, half in its archives, with their headers.
        const TSessionsFigures sessions = RunSessionsBench(kSessionSaves, kSessionDemos, kSessionRuns);
        // The launcher started on an empty Quake folder until its window shows, against a bare Qt window.
        const TComparison startup = RunStartupBench(QStringLiteral(OSTRYX_BENCH_LAUNCHER),
                                                    QStringLiteral(OSTRYX_BENCH_BARE_WINDOW), kStartupRuns);

        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        // The user's locale, and the other one of C and en_US, since the two sort by different means.
        const QLocale userLocale;
        const QLocale otherLocale = userLocale.language() == QLocale::C ? QLocale("en_US") : QLocale::c();
        const TFillFigures fill = RunFillBench(kFillMaps, userLocale, kFillRuns);
        const TFillFigures otherFill = RunFillBench(kFillMaps, otherLocale, kFillRuns);
        const TCatalogueFigures catalogue = RunCatalogueBench(kCatalogueRecords, kCatalogueRuns);
        // Last, as its zip is large: a release's zip installed with its checksum and every file's hash checked,
        // against libzip alone.
        const TInstallFigures install = RunInstallBench(kInstallFiles, kInstallFileBytes, kInstallRuns);

        std::printf("# fill_* sorted under the locale %s, %s under %s\n", qPrintable(userLocale.name()),
                    otherLocale.language() == QLocale::C ? "fill_c_*" : "fill_en_us_*", qPrintable(otherLocale.name()));
        PrintFigure("scan_ours_ms", scan.Time.OursMs);
        PrintFigure("scan_baseline_ms", scan.Time.BaselineMs);
        PrintFigure("scan_ratio", scan.Time.Ratio());
        PrintFigure("scan_maps", scan.Maps);
        PrintFigure("scan_peak_rss_mib", scan.PeakMiB);
        if (scan.Cold) {
            PrintFigure("scan_cold_ours_ms", scan.Cold->OursMs);
            PrintFigure("scan_cold_baseline_ms", scan.Cold->BaselineMs);
            PrintFigure("scan_cold_ratio", scan.Cold->Ratio());
        } else {
            std::printf("# scan_cold_*: not measured, as only root may drop the page cache\n");
        }
        PrintFigure("titles_ours_ms", titles.Time.OursMs);
        PrintFigure("titles_baseline_ms", titles.Time.BaselineMs);
        PrintFigure("titles_ratio", titles.Time.Ratio());
        PrintFigure("titles_maps", titles.Titles);
        PrintFigure("sessions_ours_ms", sessions.Time.OursMs);
        PrintFigure("sessions_baseline_ms", sessions.Time.BaselineMs);
        PrintFigure("sessions_ratio", sessions.Time.Ratio());
        PrintFigure("sessions_saves", sessions.Saves);
        PrintFigure("sessions_demos", sessions.Demos);
        PrintFigure("install_ours_ms", install.Time.OursMs);
        PrintFigure("install_baseline_ms", install.Time.BaselineMs);
        PrintFigure("install_ratio", install.Time.Ratio());
        PrintFigure("install_zip_mib", install.ZipMiB);
        PrintFigure("install_peak_rss_before_mib", install.PeakBeforeMiB);
        PrintFigure("install_peak_rss_during_mib", install.PeakDuringMiB);
        PrintFigure("fill_texts", std::size_t(kFillMaps));
        PrintFill("fill", fill);
        PrintFill(otherLocale.language() == QLocale::C ? "fill_c" : "fill_en_us", otherFill);
        PrintFigure("catalogue_ours_ms", catalogue.Time.OursMs);
        PrintFigure("catalogue_baseline_ms", catalogue.Time.BaselineMs);
        PrintFigure("catalogue_ratio", catalogue.Time.Ratio());
        PrintFigure("catalogue_filter_one_letter_us", catalogue.FilterMicroseconds);
        PrintFigure("description_ours_ms", catalogue.Description.OursMs);
        PrintFigure("description_baseline_ms", catalogue.Description.BaselineMs);
        PrintFigure("description_ratio", catalogue.Description.Ratio());
        PrintFigure("startup_ours_ms", startup.OursMs);
        PrintFigure("startup_baseline_ms", startup.BaselineMs);
        PrintFigure("startup_ratio", startup.Ratio());
        PrintFigure("probe_none_us", probe.NoneMicroseconds);
        PrintFigure("probe_this_machine_us", probe.ThisMachineMicroseconds);
        PrintFigure("probe_this_machine_found", probe.ThisMachineFound);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ostryx-bench: %s\n", error.what());
        return 1;
    }
}
