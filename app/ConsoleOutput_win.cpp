#include "app/ConsoleOutput.h"

#include <QByteArray>

#include <windows.h>

void WriteToConsole(TConsoleStream stream, QStringView text)
{
    HANDLE handle = GetStdHandle(stream == TConsoleStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    HANDLE console = INVALID_HANDLE_VALUE;
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN) {
        // No handle of its own: the console of the program that started it (cmd.exe, PowerShell), which does not
        // wait for a GUI program, so the text may come after its next prompt. ERROR_ACCESS_DENIED: already attached
        // by an earlier write.
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return;
        console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
        if (console == INVALID_HANDLE_VALUE)
            return;
        handle = console;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        // A console takes UTF-16 whatever its code page.
        WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
}
