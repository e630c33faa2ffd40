#include "launch/ProcessStart.h"

#include "launch/PollingWait.h"
#include "launch/ProcessStartShared.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <direct.h>
#include <windows.h>

namespace {

// Creates the process from the command line alone: the system takes the program from its first, quoted word and
// looks it up in its usual places. Returns 0, or the system's error number.
DWORD CreateFromCommandLine(const QString& systemCommandLine, PROCESS_INFORMATION& process)
{
    std::wstring buffer = systemCommandLine.toStdWString(); // CreateProcessW may write into the command line
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                        &startup, &process))
        return GetLastError();
    return 0;
}

} // namespace

int ExecuteAndWait(const QString& program, const QString& arguments, const QString& fallbackFile)
{
    QString systemCommandLine = SystemCommandLine(program, arguments);
    PROCESS_INFORMATION process{};
    DWORD error = CreateFromCommandLine(systemCommandLine, process);
    if (error == ERROR_FILE_NOT_FOUND && IsFallbackFor(fallbackFile, program)) {
        systemCommandLine = SystemCommandLine(QDir::toNativeSeparators(fallbackFile), arguments);
        error = CreateFromCommandLine(systemCommandLine, process);
    }
    if (error != 0)
        throw ExecuteFailure(systemCommandLine, error);

    DWORD waitError = 0;
    WaitUntil([&] {
        const DWORD result = WaitForSingleObject(process.hProcess, 0);
        if (result == WAIT_FAILED)
            waitError = GetLastError();
        return result != WAIT_TIMEOUT;
    });
    DWORD exitCode = 0;
    if (waitError == 0 && !GetExitCodeProcess(process.hProcess, &exitCode))
        waitError = GetLastError();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waitError != 0)
        throw ExecuteFailure(systemCommandLine, waitError);
    return static_cast<int>(exitCode);
}

void ChangeCurrentDirectory(const QString& path)
{
    if (path.isEmpty())
        return;
    if (_wchdir(path.toStdWString().c_str()) != 0)
        throw std::runtime_error(QString::fromLocal8Bit(std::strerror(errno)).toStdString());
}

void StartQuakeInjector()
{
    // The start command hands the file to the program associated with .jar and returns at once.
    ExecuteAndWait(QStringLiteral("cmd"), QStringLiteral("/c start quakeinjector.jar"));
}
