#include "launch/OutputPipes.h"

#include <algorithm>

namespace {

// What a pipe holds before its writer waits.
constexpr DWORD kPipeSize = 65536;

// The launcher's own standard stream, when it has one (a GUI program started from a menu has none).
bool WriteAll(HANDLE own, const char* data, DWORD size)
{
    if (!own || own == INVALID_HANDLE_VALUE)
        return false;
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(own, data, size, &written, nullptr))
            return false;
        data += written;
        size -= written;
    }
    return true;
}

}   // namespace

DWORD TOutputPipes::Open()
{
    if (!FOutput)
        return 0;
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    for (TPipe& pipe : FPipes) {
        if (!CreatePipe(&pipe.Read, &pipe.Write, &inheritable, kPipeSize) ||
            !SetHandleInformation(pipe.Read, HANDLE_FLAG_INHERIT, 0))
            return GetLastError();
    }
    return 0;
}

bool TOutputPipes::HandToChild(STARTUPINFOW& startup) const
{
    if (!FOutput)
        return false;
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = FPipes[int(TOutputStream::Out)].Write;
    startup.hStdError = FPipes[int(TOutputStream::Err)].Write;
    return true;
}

void TOutputPipes::CloseEnd(HANDLE& end)
{
    if (end)
        CloseHandle(end);
    end = kNoEnd;
}

qsizetype TOutputPipes::ReadNow(HANDLE end, char* buffer, qsizetype size)
{
    // An anonymous pipe cannot be read without waiting; asking first what it holds never waits.
    DWORD available = 0;
    if (!PeekNamedPipe(end, nullptr, 0, nullptr, &available, nullptr))   // every writer has gone
        return -1;
    if (available == 0)
        return 0;
    DWORD got = 0;
    if (!ReadFile(end, buffer, std::min<DWORD>(available, DWORD(size)), &got, nullptr) || got == 0)
        return -1;
    return qsizetype(got);
}

bool TOutputPipes::WriteToOwnStream(TOutputStream stream, const char* data, qsizetype size)
{
    return WriteAll(GetStdHandle(stream == TOutputStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE), data,
                    DWORD(size));
}
