#include "launch/OutputPipes_win.h"

#include <algorithm>

namespace {

// Enough for everything a pipe holds, so the drain after the program's end misses nothing; a bound all the same,
// so a program's children that go on writing cannot keep the launcher reading.
constexpr DWORD kPipeSize = 65536;
constexpr DWORD kDrainLimit = 1024 * 1024;

void CloseEnd(HANDLE& handle)
{
    if (handle)
        CloseHandle(handle);
    handle = nullptr;
}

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

TOutputPipes::TOutputPipes(TEngineLog* output) : FOutput(output) {}

TOutputPipes::~TOutputPipes()
{
    for (TPipe& pipe : FPipes) {
        CloseEnd(pipe.Read);
        CloseEnd(pipe.Write);
    }
}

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

void TOutputPipes::CloseWritingEnds()
{
    for (TPipe& pipe : FPipes)
        CloseEnd(pipe.Write);
}

void TOutputPipes::Drain()
{
    if (!FOutput)
        return;
    DrainPipe(TOutputStream::Out);
    DrainPipe(TOutputStream::Err);
}

void TOutputPipes::DrainPipe(TOutputStream stream)
{
    TPipe& pipe = FPipes[int(stream)];
    const HANDLE own = GetStdHandle(stream == TOutputStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    char buffer[kPipeSize];
    for (DWORD drained = 0; pipe.Read && drained < kDrainLimit;) {
        // An anonymous pipe cannot be read without waiting; asking first what it holds never waits.
        DWORD available = 0;
        if (!PeekNamedPipe(pipe.Read, nullptr, 0, nullptr, &available, nullptr)) {   // every writer has gone
            CloseEnd(pipe.Read);
            return;
        }
        if (available == 0)
            return;
        DWORD got = 0;
        if (!ReadFile(pipe.Read, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr) || got == 0) {
            CloseEnd(pipe.Read);
            return;
        }
        drained += got;
        if (pipe.Forward)
            pipe.Forward = WriteAll(own, buffer, got);
        FOutput->Append(stream, QByteArrayView(buffer, got));
    }
}
