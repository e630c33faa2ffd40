#include "launch/ProcessStart.h"

#include "launch/PollingWait.h"
#include "launch/ProcessStartShared.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool IsExecutableFile(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
        && (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// The places a program named without a folder is looked for, in order: the launcher's own folder (known only once
// the application object exists), the current directory, then the search path. Empty entries are skipped.
QStringList LookupFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QDir::currentPath();
    folders << QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'));
    folders.removeAll(QString());
    return folders;
}

// The file found for a program text by the lookup, or an empty text when there is none. A text that holds a '/'
// is a path as it stands.
QString FindProgram(const QString& program)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    if (program.isEmpty())
        return QString();
    for (const QString& folder : LookupFolders()) {
        const QString candidate = QDir(folder).filePath(program);
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return QString();
}

// Starts file with the given arguments; argv[0] is the file's path, so a program that looks for its data beside
// itself finds it. The child shares the launcher's environment, current directory and standard streams.
// Returns 0 with the child's id set, or the error number.
int Spawn(const QString& file, const QStringList& arguments, pid_t& child)
{
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(file));
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    return ::posix_spawn(&child, texts.front().constData(), nullptr, nullptr, argv.data(), environ);
}

// Waits for the child to end; returns its exit status as waitpid reports it, or throws with the error number.
int WaitForChild(pid_t child, const QString& systemCommandLine)
{
    int status = 0;
    int waitError = 0;
    WaitUntil([&] {
        pid_t result;
        do
            result = ::waitpid(child, &status, WNOHANG);
        while (result < 0 && errno == EINTR);
        if (result < 0)
            waitError = errno;
        return result != 0;
    });
    if (waitError != 0)
        throw ExecuteFailure(systemCommandLine, waitError);
    return status;
}

} // namespace

int ExecuteAndWait(const QString& program, const QString& arguments, const QString& fallbackFile)
{
    QString file = FindProgram(program);
    QString startedProgram = program;
    if (file.isEmpty() && IsFallbackFor(fallbackFile, program))
        file = startedProgram = fallbackFile;
    const QString systemCommandLine = SystemCommandLine(startedProgram, arguments);
    if (file.isEmpty())
        throw ExecuteFailure(systemCommandLine, ENOENT);
    pid_t child = 0;
    if (const int error = Spawn(file, QProcess::splitCommand(arguments), child); error != 0)
        throw ExecuteFailure(systemCommandLine, error);
    const int status = WaitForChild(child, systemCommandLine);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChangeCurrentDirectory(const QString& path)
{
    if (path.isEmpty())
        return;
    if (::chdir(QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error(QString::fromLocal8Bit(std::strerror(errno)).toStdString());
}

void StartQuakeInjector()
{
    QProcess injector;
    injector.setProgram(QStringLiteral("java"));
    injector.setArguments({QStringLiteral("-jar"), QStringLiteral("quakeinjector.jar")});
    injector.setWorkingDirectory(QDir::currentPath());
    if (!injector.startDetached())
        throw std::runtime_error(("Failed to start java: " + injector.errorString()).toStdString());
}
