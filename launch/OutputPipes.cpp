#include "launch/OutputPipes.h"

namespace {

// Enough for everything a pipe holds, so the drain after the program's end misses nothing; a bound all the same,
// so a program's children that go on writing cannot keep the launcher reading.
constexpr qsizetype kReadSize = 65536;
constexpr qsizetype kDrainLimit = qsizetype{1024} * 1024;

}   // namespace

TOutputPipes::TOutputPipes(TEngineLog* output) : FOutput(output) {}

TOutputPipes::~TOutputPipes()
{
    for (TPipe& pipe : FPipes) {
        CloseEnd(pipe.Read);
        CloseEnd(pipe.Write);
    }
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
    char buffer[kReadSize];
    for (qsizetype drained = 0; pipe.Read != kNoEnd && drained < kDrainLimit;) {
        const qsizetype got = ReadNow(pipe.Read, buffer, kReadSize);
        if (got == 0)
            return;
        if (got < 0) {
            CloseEnd(pipe.Read);
            return;
        }
        drained += got;
        if (pipe.Forward)
            pipe.Forward = WriteToOwnStream(stream, buffer, got);
        FOutput->Append(stream, QByteArrayView(buffer, got));
    }
}
