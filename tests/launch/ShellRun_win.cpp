#include "ShellRun.h"

#include <QDir>

#include <string>

#include <windows.h>

// cmd.exe /s /c takes away the outer double quotes and reads the rest as typed at its prompt.
bool RunInShell(const QString& line, const QString& folder)
{
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring cmd = std::wstring(system, length) + L"\\cmd.exe";
    std::wstring commandLine = L"\"" + cmd + L"\" /d /s /c \"" + line.toStdWString() + L"\"";
    const std::wstring directory = QDir::toNativeSeparators(folder).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(cmd.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, directory.c_str(),
                        &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
