#include "launch/ProcessStart.h"

#include "filesystem/ExecutableFile_posix.h"
#include "launch/EngineLog.h"
#include "launch/OutputPipes.h"
#include "launch/PollingWait.h"
#include "launch/ProcessStartShared.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

const unsigned long kFileNotFoundError = ENOENT;

// A text that holds a '/' is a path as it stands; the child changes its directory before it starts the file, so
// the path is made absolute here.
QString FindProgram(const QString& program, const QString& workingDirectory)
{
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).absoluteFilePath();
    if (program.isEmpty())
        return QString();
    return FindInFolders(program, LookupFolders(workingDirectory, {}), IsFileWithAnyExecuteBit);
}

namespace {

// Starts file with the given arguments in workingDirectory (the launcher's own when empty); argv[0] is the file's
// path, so a program that looks for its data beside itself finds it. The child shares the launcher's environment
// and, unless the pipes take its output, its standard streams. Returns 0 with the child's id set, or the error
// number.
int Spawn(const QString& file, const QStringList& arguments, const QString& workingDirectory, const TOutputPipes& pipes,
          pid_t& child)
{
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(file));
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error != 0)
        return error;
    // The child changes its directory just before it starts the file: a directory that is gone fails the start.
    if (!workingDirectory.isEmpty())
        error = ::posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(workingDirectory).constData());
    if (error == 0)
        error = pipes.HandToChild(actions);
    if (error == 0)
        error = ::posix_spawn(&child, texts.front().constData(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Waits for the child to end, reading its output meanwhile; returns its exit status as waitpid reports it, or
// the error number in waitError.
int WaitForChild(pid_t child, TOutputPipes& pipes, int& waitError)
{
    int status = 0;
    WaitUntil([&] {
        pipes.Drain();   // a full pipe would stop the child
        pid_t result;
        do
            result = ::waitpid(child, &status, WNOHANG);
        while (result < 0 && errno == EINTR);
        if (result < 0)
            waitError = errno;
        return result != 0;
    });
    return status;
}

// The usual names, in the player's language (strsignal's follow the C library's locale instead); empty for the
// others.
QString SignalName(int signal)
{
    static const std::pair<int, const char*> names[] = {
        {SIGHUP, QT_TRANSLATE_NOOP("Signals", "Hangup")},
        {SIGINT, QT_TRANSLATE_NOOP("Signals", "Interrupt")},
        {SIGQUIT, QT_TRANSLATE_NOOP("Signals", "Quit")},
        {SIGILL, QT_TRANSLATE_NOOP("Signals", "Illegal instruction")},
        {SIGTRAP, QT_TRANSLATE_NOOP("Signals", "Trace/breakpoint trap")},
        {SIGABRT, QT_TRANSLATE_NOOP("Signals", "Aborted")},
        {SIGBUS, QT_TRANSLATE_NOOP("Signals", "Bus error")},
        {SIGFPE, QT_TRANSLATE_NOOP("Signals", "Floating point exception")},
        {SIGKILL, QT_TRANSLATE_NOOP("Signals", "Killed")},
        {SIGSEGV, QT_TRANSLATE_NOOP("Signals", "Segmentation fault")},
        {SIGPIPE, QT_TRANSLATE_NOOP("Signals", "Broken pipe")},
        {SIGALRM, QT_TRANSLATE_NOOP("Signals", "Alarm clock")},
        {SIGTERM, QT_TRANSLATE_NOOP("Signals", "Terminated")},
        {SIGXCPU, QT_TRANSLATE_NOOP("Signals", "CPU time limit exceeded")},
        {SIGXFSZ, QT_TRANSLATE_NOOP("Signals", "File size limit exceeded")},
        {SIGSYS, QT_TRANSLATE_NOOP("Signals", "Bad system call")},
    };
    for (const auto& [number, name] : names) {
        if (number == signal)
            return QCoreApplication::translate("Signals", name);
    }
    return QString();
}

}   // namespace

TProcessEnd StartAndWait(const TStartChoice& choice, const QStringList& arguments, const QString& workingDirectory,
                         TEngineLog* output)
{
    TOutputPipes pipes(output);
    if (const int error = pipes.Open(); error != 0)
        throw ExecuteFailure(choice, arguments, error);
    pid_t child = 0;
    if (const int error = Spawn(choice.File, arguments, workingDirectory, pipes, child); error != 0)
        throw ExecuteFailure(choice, arguments, error);
    pipes.CloseWritingEnds();
    int waitError = 0;
    const int status = WaitForChild(child, pipes, waitError);
    if (waitError != 0)
        throw ExecuteFailure(choice, arguments, waitError);
    pipes.Drain();   // what the child wrote just before it ended
    if (output)
        output->Finish();
    if (WIFSIGNALED(status))
        return {.Signal = WTERMSIG(status), .SignalName = SignalName(WTERMSIG(status))};
    return {.ExitCode = static_cast<unsigned long>(WEXITSTATUS(status))};
}

// The tool runs on its own, never waited for, so QProcess's detached start serves.
void StartQuakeInjector(const QString& workingDirectory)
{
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    if (java.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("Launch", "Quake Injector could not be started: no java "
                                                                       "program was found on the search path (PATH); "
                                                                       "installing Java provides one.")
                                     .toStdString());
    QProcess injector;
    injector.setProgram(java);
    injector.setArguments({QStringLiteral("-jar"), QStringLiteral("quakeinjector.jar")});
    injector.setWorkingDirectory(workingDirectory);
    if (!injector.startDetached())
        throw std::runtime_error(QCoreApplication::translate("Launch", "Quake Injector could not be started: %1.")
                                     .arg(injector.errorString())
                                     .toStdString());
}
