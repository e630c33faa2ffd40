/*
 * Measures how long a program takes from being spawned until the X server reports its window
 * mapped. One TMapWatch and one TEnvironment serve all starts: each run drains old events, spawns
 * the program, waits for the map event, then kills and reaps the child before the next run begins.
 * The launcher and the bare window go through the same steps in the same environment, so the
 * difference between their figures lies in the programs.
 */
#include "bench/StartupBench.h"

#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// The limit for each single start, not for the whole benchmark.
constexpr int kWindowWaitMs = 30000;

// A connection to the X server that hears of every window mapped on the root window of its first screen.
class TMapWatch {
public:
    TMapWatch() : FConnection(xcb_connect(nullptr, nullptr))
    {
        // On failure xcb_connect gives a connection in an error state, not null, so this test has
        // to come before the setup is read.
        if (xcb_connection_has_error(FConnection))
            throw std::runtime_error("no X server: the start-up figures need one in DISPLAY (make bench starts one)");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, screen->root, XCB_CW_EVENT_MASK, &events);
        // Requests wait in a buffer until flushed; without this the server might not yet be
        // reporting windows when the first program starts.
        xcb_flush(FConnection);
    }
    ~TMapWatch() { xcb_disconnect(FConnection); }
    TMapWatch(const TMapWatch&) = delete;
    TMapWatch& operator=(const TMapWatch&) = delete;

    // Forgets what happened so far, the windows of an earlier run going away among it.
    void Drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection))
            std::free(event);
    }

    // Waits until a top-level window is mapped; popups and tooltips, which bypass the window manager, do not count.
    bool WaitForMap()
    {
        // One deadline for the whole wait, so events that do not count cannot extend it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowWaitMs);
        for (;;) {
            // Empties the queue before sleeping: events that xcb has already read leave nothing on
            // the socket to wake poll.
            while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
                // The top bit of the type only marks an event sent by another client, so it is
                // masked off before comparing.
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(FConnection))
                return false;
            pollfd connection{xcb_get_file_descriptor(FConnection), POLLIN, 0};
            ::poll(&connection, 1, int(left.count()));
        }
    }

private:
    xcb_connection_t* FConnection;
};

// This process's environment with the given variables set, for the programs started.
class TEnvironment {
public:
    explicit TEnvironment(const std::vector<std::string>& settings)
    {
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry(*variable);
            const bool replaced = std::any_of(settings.begin(), settings.end(), [&entry](const std::string& setting) {
                // Compares the name with its equals sign: for QT_QPA_PLATFORM=xcb the first 16
                // characters. An inherited QT_QPA_PLATFORMTHEME differs at the sixteenth and is
                // kept.
                return entry.compare(0, setting.find('=') + 1, setting, 0, setting.find('=') + 1) == 0;
            });
            if (!replaced)
                FEntries.push_back(entry);
        }
        FEntries.insert(FEntries.end(), settings.begin(), settings.end());
        // Pointers are taken only once FEntries is complete, since a growing vector moves its
        // strings and would leave them dangling. They hold only as long as this object lives.
        for (std::string& entry : FEntries)
            FPointers.push_back(entry.data());
        // The spawned program finds the end of its environment by this null.
        FPointers.push_back(nullptr);
    }
    char* const* Pointers() const { return FPointers.data(); }

private:
    std::vector<std::string> FEntries;
    std::vector<char*> FPointers;
};

// Starts program and gives the milliseconds until its window is mapped; then ends it.
double MillisecondsToWindow(TMapWatch& watch, const QByteArray& program, const TEnvironment& environment)
{
    watch.Drain();
    std::string path = program.toStdString();
    char* const arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environment.Pointers()) != 0)
        throw std::runtime_error("cannot start " + path);
    const bool shown = watch.WaitForMap();
    // Read before the child is killed, so that ending it does not count.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Thrown only after the child has been reaped, so a program without a window is not left
    // running.
    if (!shown)
        throw std::runtime_error(path + " showed no window");
    return ms;
}

}   // namespace

TComparison RunStartupBench(const QString& launcher, const QString& bareWindow, int runs)
{
    // The launcher's settings name an empty Quake folder, in a configuration folder of the benchmark's own.
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("quake")))
        throw std::runtime_error("cannot make a temporary folder");
    WriteFileBytes(home.filePath(QStringLiteral("config/Ostryx/ostryx.cfg")),
                   TSettingsText().Set("Game/QuakeDirectory", home.filePath(QStringLiteral("quake")).toUtf8()).Bytes());

    // The xcb platform keeps Qt programs on the X server that the watch listens to, even inside a
    // Wayland session.
    const TEnvironment environment(
        {"QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + QFile::encodeName(home.filePath("config")).toStdString()});
    TMapWatch watch;
    // The work happens in child processes, which the thread CPU clock behind CompareMedians would
    // miss, so each run hands over its own wall-clock figure.
    return CompareMedianFigures(
        runs, [&] { return MillisecondsToWindow(watch, QFile::encodeName(launcher), environment); },
        [&] { return MillisecondsToWindow(watch, QFile::encodeName(bareWindow), environment); });
}
