/*
 * Serves shell starts without a window: it either runs the engine with the stored choices or
 * prints the stored games or maps. Both paths first load the settings into a local TXmlConfig and
 * work from that. A std::exception on the way becomes one error line and status 1.
 */
#include "app/ShellActions.h"

#include "app/ConsoleOutput.h"
#include "app/ScreenGeometry.h"
#include "cli/StoredRun.h"
#include "launch/EngineRun.h"
#include "launch/EngineStart.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <exception>

namespace {

// The exit status of a start from a shell that could not do what it was asked.
constexpr int kFailureStatus = 1;

int Failure(const QString& sentence)
{
    WriteToConsole(TConsoleStream::Error, QStringLiteral("ostryx: ") + sentence + u'\n');
    return kFailureStatus;
}

// The settings as stored, read without ever writing the file.
void ReadSettings(const QString& settingsFile, TXmlConfig& cfg)
{
    cfg.SetRootName(QStringLiteral("Configuration"));
    try {
        cfg.SetFilename(settingsFile);
    } catch (...) {
        // Dropped here too, so cfg holds no pending change when unwinding destroys it.
        cfg.DiscardChanges();
        throw;
    }
    cfg.DiscardChanges();
}

QSize DesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen this is an invalid size (-1 by -1), not 0 by 0.
    return screen ? DevicePixelSize(*screen) : QSize();
}

}   // namespace

int RunFromShell(const QString& settingsFile, const TRunOverrides& overrides)
{
    TEngineRun run;
    try {
        TXmlConfig cfg;
        ReadSettings(settingsFile, cfg);
        const TStoredRun stored = StoredRunCommand(cfg, overrides, DesktopSize());
        run = RunEngine(EngineStart(stored.Command, stored.QuakeDirectory),
                        QFileInfo(settingsFile).dir().filePath(QStringLiteral("engine.log")));
    } catch (const std::exception& error) {
        return Failure(QString::fromUtf8(error.what()));
    }
    // Failure's status is ignored here: the engine's own result still decides the exit status.
    if (!run.LogFailure.isEmpty())
        Failure(run.LogFailure);
    if (!run.EndMessage.isEmpty())
        WriteToConsole(TConsoleStream::Error, run.EndMessage + u'\n');
    // A signal outranks the exit code: signal 9 gives 128 + 9 = 137.
    return run.End.Signal != 0 ? 128 + run.End.Signal : int(run.End.ExitCode);
}

int ListFromShell(const QString& settingsFile, const TCommandLineRequest& request)
{
    // Filled completely before anything is printed, so a failed listing puts no partial list on
    // the output.
    QStringList lines;
    try {
        TXmlConfig cfg;
        ReadSettings(settingsFile, cfg);
        lines =
            request.Action == TCommandLineAction::ListGames ? StoredGames(cfg) : StoredMaps(cfg, request.ListedGame);
    } catch (const std::exception& error) {
        return Failure(QString::fromUtf8(error.what()));
    }
    for (const QString& line : lines)
        WriteToConsole(TConsoleStream::Output, line + u'\n');
    return 0;
}
