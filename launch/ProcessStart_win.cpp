#include "launch/ProcessStart.h"

#include "launch/CommandLine.h"
#include "launch/OutputPipes.h"
#include "launch/PollingWait.h"
#include "launch/ProcessStartShared.h"

#include <QDir>
#include <QFileInfo>

#include <string>

#include <windows.h>

const unsigned long kFileNotFoundError = ERROR_FILE_NOT_FOUND;

namespace {

bool IsFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The folders the system searches between the current directory and the search path.
QStringList SystemFolders()
{
    QStringList folders;
    wchar_t buffer[MAX_PATH];
    if (const UINT length = GetSystemDirectoryW(buffer, MAX_PATH); length > 0 && length < MAX_PATH)
        folders << QString::fromWCharArray(buffer, length);
    if (const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH); length > 0 && length < MAX_PATH)
        folders << QString::fromWCharArray(buffer, length);
    return folders;
}

// Creates the process of file with the command line as it stands: the program sees exactly that line, whatever
// file the lookup chose. It inherits the pipes' writing ends when they take its output, and no handle otherwise.
// Returns 0, or the system's error code.
DWORD CreateInFolder(const QString& file, const QString& systemCommandLine, const QString& workingDirectory,
                     const TOutputPipes& pipes, PROCESS_INFORMATION& process)
{
    const std::wstring application = QDir::toNativeSeparators(file).toStdWString();
    std::wstring commandLine = systemCommandLine.toStdWString();   // CreateProcessW may write into the command line
    const std::wstring directory = QDir::toNativeSeparators(QDir(workingDirectory).absolutePath()).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    const BOOL inheritHandles = pipes.HandToChild(startup) ? TRUE : FALSE;
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, inheritHandles,
                        NORMAL_PRIORITY_CLASS, nullptr, workingDirectory.isEmpty() ? nullptr : directory.c_str(),
                        &startup, &process))
        return GetLastError();
    return 0;
}

}   // namespace

// As the system does, ".exe" is added to a file name without extension, and a text that names a folder is a path
// as it stands.
QString FindProgram(const QString& program, const QString& workingDirectory)
{
    if (program.isEmpty())
        return QString();
    const QString name = EngineFileName(program);   // the part after the last folder separator or drive
    const QString fileName = name.contains(QLatin1Char('.')) ? program : program + QStringLiteral(".exe");
    if (name != program)
        return QFileInfo(fileName).absoluteFilePath();
    return FindInFolders(fileName, LookupFolders(workingDirectory, SystemFolders()), IsFile);
}

// The system command line already holds the argument text, as the system takes it.
TProcessEnd StartAndWait(const TStartChoice& start, const QString& /*arguments*/, const QString& workingDirectory,
                         TEngineLog* output)
{
    TOutputPipes pipes(output);
    if (const DWORD error = pipes.Open(); error != 0)
        throw ExecuteFailure(start.SystemCommandLine, error);
    PROCESS_INFORMATION process{};
    if (const DWORD error = CreateInFolder(start.File, start.SystemCommandLine, workingDirectory, pipes, process);
        error != 0)
        throw ExecuteFailure(start.SystemCommandLine, error);
    pipes.CloseWritingEnds();

    DWORD waitError = 0;
    WaitUntil([&] {
        pipes.Drain();   // a full pipe would stop the program
        const DWORD result = WaitForSingleObject(process.hProcess, 0);
        if (result == WAIT_FAILED)
            waitError = GetLastError();
        return result != WAIT_TIMEOUT;
    });
    pipes.Drain();   // what the program wrote just before it ended
    if (output)
        output->Finish();
    DWORD exitCode = 0;
    if (waitError == 0 && !GetExitCodeProcess(process.hProcess, &exitCode))
        waitError = GetLastError();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waitError != 0)
        throw ExecuteFailure(start.SystemCommandLine, waitError);
    return {.ExitCode = exitCode};
}

void StartQuakeInjector(const QString& workingDirectory)
{
    // The start command hands the file to the program associated with .jar and returns at once.
    ExecuteAndWait(QStringLiteral("cmd"), QStringLiteral("/c start quakeinjector.jar"), workingDirectory);
}
