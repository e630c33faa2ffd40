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
#include <xcb/damage.h>
#include <xcb/xcb.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// The limit for each single start, not for the whole benchmark.
constexpr int kWindowWaitMs = 30000;

// A connection to the X server that hears of every top-level window made on the root window of its first screen and
// of the first drawing into each: the moment the program's window shows its content, whatever toolkit drew it.
class TPaintWatch {
public:
    TPaintWatch() : FConnection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(FConnection))
            throw std::runtime_error("no X server: the start-up figures need one in DISPLAY (make bench starts one)");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE extension, which tells when a window is drawn");
        FDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            FConnection, xcb_damage_query_version(FConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, screen->root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(FConnection);
    }
    ~TPaintWatch() { xcb_disconnect(FConnection); }
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    // Forgets what happened so far, the windows of an earlier run going away among it.
    void Drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection))
            std::free(event);
    }

    // Waits until a top-level window is first drawn into; popups and tooltips, which bypass the window manager, do
    // not count. Each window is watched from the moment it is made, before the program can map or draw it.
    bool WaitForFirstPaint()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowWaitMs);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
                const std::uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    // A window that cannot be drawn into (input only) gives an error, which is passed over.
                    if (!created->override_redirect)
                        xcb_damage_create(FConnection, xcb_generate_id(FConnection), created->window,
                                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(FConnection);
                }
                std::free(event);
                if (type == FDamageEvent)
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
    std::uint8_t FDamageEvent = 0;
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

// Starts program and gives the milliseconds until its window's content is first drawn; then ends it.
double MillisecondsToPaint(TPaintWatch& watch, const QByteArray& program, const TEnvironment& environment)
{
    watch.Drain();
    std::string path = program.toStdString();
    char* const arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environment.Pointers()) != 0)
        throw std::runtime_error("cannot start " + path);
    const bool shown = watch.WaitForFirstPaint();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (!shown)
        throw std::runtime_error(path + " drew no window");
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

    // Both with a runtime folder of their own, as a desktop session gives one.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw std::runtime_error("cannot make a runtime folder");
    const TEnvironment environment({"QT_QPA_PLATFORM=xcb",
                                    "XDG_CONFIG_HOME=" + QFile::encodeName(home.filePath("config")).toStdString(),
                                    "XDG_RUNTIME_DIR=" + QFile::encodeName(runtime).toStdString()});
    TPaintWatch watch;
    return CompareMedianFigures(
        runs, [&] { return MillisecondsToPaint(watch, QFile::encodeName(launcher), environment); },
        [&] { return MillisecondsToPaint(watch, QFile::encodeName(bareWindow), environment); });
}
