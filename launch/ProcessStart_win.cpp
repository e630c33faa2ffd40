#include "launch/ProcessStart.h"

#include "launch/BatchFileStart_win.h"
#include "launch/CommandLine.h"
#include "launch/CommandLineQuoting.h"
#include "launch/OutputPipes.h"
#include "launch/PollingWait.h"
#include "launch/ProcessStartShared.h"
#include "launch/ShortPath_win.h"
#include "launch/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>
#include <string>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlwapi.h>

const unsigned long kFileNotFoundError = ERROR_FILE_NOT_FOUND;

namespace {

// The longest command line CreateProcessW passes, its terminating null included.
constexpr qsizetype kCommandLineLimit = 32767;
// A working folder must leave room for the backslash the system adds and the terminating null; a program's file
// (where long paths are not enabled) for the null.
constexpr qsizetype kWorkingFolderLimit = MAX_PATH - 2;
constexpr qsizetype kProgramFileLimit = MAX_PATH - 1;

bool IsFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The system's own folder, where cmd.exe is.
QString SystemFolder()
{
    wchar_t buffer[MAX_PATH];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? QString::fromWCharArray(buffer, length) : QString();
}

// The folders the system searches between the current directory and the search path.
QStringList SystemFolders()
{
    QStringList folders;
    if (const QString system = SystemFolder(); !system.isEmpty())
        folders << system;
    wchar_t buffer[MAX_PATH];
    if (const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH); length > 0 && length < MAX_PATH)
        folders << QString::fromWCharArray(buffer, length);
    return folders;
}

// What CreateProcessW is handed: the file it runs and the command line the program sees.
struct TCreation {
    QString Application;
    QString CommandLine;
};

// A program sees the line with the program text as the player named it, whatever file the lookup chose; a batch
// file runs in cmd.exe, started as BatchFileCommandLine says. Throws for a line the system cannot pass.
TCreation CreationFor(const TStartChoice& choice, const QStringList& arguments)
{
    TCreation creation;
    if (IsBatchFile(choice.File)) {
        creation.Application = SystemFolder() + QStringLiteral("\\cmd.exe");
        creation.CommandLine = BatchFileCommandLine(creation.Application, choice.File, arguments);
    } else {
        creation.Application = choice.File;
        creation.CommandLine = SystemCommandLine(choice.Program, arguments);
    }
    if (creation.CommandLine.size() >= kCommandLineLimit)
        throw std::runtime_error(QCoreApplication::translate(
                                     "Launch", "The command line is longer than Windows can pass to a program (32,767 "
                                               "characters).")
                                     .toStdString());
    // A file beyond the limit is left as it is when it has no short form: where long paths are enabled it starts.
    if (const QString within = PathWithin(creation.Application, kProgramFileLimit); !within.isEmpty())
        creation.Application = within;
    return creation;
}

// The working folder in a form CreateProcessW takes; empty for the launcher's own. Throws when it has none.
QString WorkingFolderFor(const QString& workingDirectory)
{
    if (workingDirectory.isEmpty())
        return QString();
    const QString folder = PathWithin(workingDirectory, kWorkingFolderLimit);
    if (folder.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("Launch", "The Quake folder's path is longer than "
                                                                       "Windows allows for a working folder (260 "
                                                                       "characters).")
                                     .toStdString());
    return folder;
}

// Creates the process as creation says. It inherits the pipes' writing ends when they take its output, and no
// handle otherwise. Returns 0, or the system's error code.
DWORD Create(const TCreation& creation, const QString& workingFolder, const TOutputPipes& pipes,
             PROCESS_INFORMATION& process)
{
    const std::wstring application = QDir::toNativeSeparators(creation.Application).toStdWString();
    std::wstring commandLine = creation.CommandLine.toStdWString();   // CreateProcessW may write into it
    const std::wstring directory = workingFolder.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    const BOOL inheritHandles = pipes.HandToChild(startup) ? TRUE : FALSE;
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, inheritHandles,
                        NORMAL_PRIORITY_CLASS, nullptr, directory.empty() ? nullptr : directory.c_str(), &startup,
                        &process))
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

TProcessEnd StartAndWait(const TStartChoice& choice, const QStringList& arguments, const QString& workingDirectory,
                         TEngineLog* output)
{
    const TCreation creation = CreationFor(choice, arguments);
    const QString workingFolder = WorkingFolderFor(workingDirectory);
    TOutputPipes pipes(output);
    if (const DWORD error = pipes.Open(); error != 0)
        throw ExecuteFailure(choice, arguments, error);
    PROCESS_INFORMATION process{};
    if (const DWORD error = Create(creation, workingFolder, pipes, process); error != 0)
        throw ExecuteFailure(choice, arguments, error);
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
        throw ExecuteFailure(choice, arguments, waitError);
    return {.ExitCode = exitCode};
}

namespace {

const char* const kNoJarProgram =
    QT_TRANSLATE_NOOP("Launch", "no program is associated with .jar files; installing Java makes one");

// Whether a program opens .jar files; the system would otherwise offer to look for one, or run nothing.
bool JarFilesHaveAProgram()
{
    DWORD size = 0;
    const HRESULT result =
        AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_COMMAND, L".jar", nullptr, nullptr, &size);
    return SUCCEEDED(result) && size > 0;
}

}   // namespace

// The system hands the tool to the program associated with .jar files, as Explorer would; without one (no Java
// installed) the player learns so instead of nothing starting.
void StartQuakeInjector(const QString& workingDirectory)
{
    if (!JarFilesHaveAProgram())
        throw std::runtime_error(QCoreApplication::translate("Launch", "Quake Injector could not be started: %1.")
                                     .arg(QCoreApplication::translate("Launch", kNoJarProgram))
                                     .toStdString());
    const QString folder = QDir::toNativeSeparators(QDir(workingDirectory).absolutePath());
    const std::wstring directory = folder.toStdWString();
    const std::wstring jar = (folder + QStringLiteral("\\quakeinjector.jar")).toStdWString();
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof(execute);
    // No dialog of the system's own: the window tells why. The start is complete when the call returns.
    execute.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    execute.lpFile = jar.c_str();
    execute.lpDirectory = directory.c_str();
    execute.nShow = SW_SHOWNORMAL;
    // An association may be carried out by a shell extension, which needs COM on this thread (the window's thread
    // has it already: the call then only counts up).
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const bool started = ShellExecuteExW(&execute);
    const DWORD error = started ? 0 : GetLastError();
    if (SUCCEEDED(com))
        CoUninitialize();
    if (started)
        return;
    const QString why = error == ERROR_NO_ASSOCIATION ? QCoreApplication::translate("Launch", kNoJarProgram)
                                                      : SystemErrorText(error, QString::fromStdWString(jar));
    throw std::runtime_error(
        QCoreApplication::translate("Launch", "Quake Injector could not be started: %1.").arg(why).toStdString());
}
