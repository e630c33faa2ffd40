#include "launch/OutputPipes_posix.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// Enough for everything a pipe can hold, so the drain after the program's end misses nothing; a bound all the
// same, so a program's children that go on writing cannot keep the launcher reading.
constexpr size_t kDrainLimit = 1024 * 1024;

void CloseEnd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A launcher started with a standard stream closed gets pipe ends among 0 to 2; moved above them, the child's
// redirections cannot overwrite one end with another.
int AboveStandardStreams(int fd)
{
    if (fd > STDERR_FILENO)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

// Writes all of data to fd. A reader that has gone must not end the launcher with SIGPIPE (nor, after it, the
// engine still writing into our pipe): the signal is blocked for the write and a SIGPIPE it caused is taken back.
bool WriteAll(int fd, const char* data, size_t size)
{
    sigset_t pipeSignal, previous, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    int error = 0;
    while (size > 0 && error == 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written >= 0) {
            data += written;
            size -= size_t(written);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == EPIPE && !alreadyPending) {
        const timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return error == 0;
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

int TOutputPipes::Open()
{
    if (!FOutput)
        return 0;
    for (TPipe& pipe : FPipes) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return errno;
        pipe.Read = AboveStandardStreams(ends[0]);
        pipe.Write = AboveStandardStreams(ends[1]);
        if (pipe.Read < 0 || pipe.Write < 0 || ::fcntl(pipe.Read, F_SETFL, O_NONBLOCK) != 0)
            return errno;
    }
    return 0;
}

int TOutputPipes::HandToChild(posix_spawn_file_actions_t& actions) const
{
    if (!FOutput)
        return 0;
    // dup2 clears close-on-exec on the program's copy only.
    int error = ::posix_spawn_file_actions_adddup2(&actions, FPipes[int(TOutputStream::Out)].Write, STDOUT_FILENO);
    if (error == 0)
        error = ::posix_spawn_file_actions_adddup2(&actions, FPipes[int(TOutputStream::Err)].Write, STDERR_FILENO);
    return error;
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
    const int ownStream = stream == TOutputStream::Out ? STDOUT_FILENO : STDERR_FILENO;
    char buffer[65536];
    for (size_t drained = 0; pipe.Read >= 0 && drained < kDrainLimit;) {
        const ssize_t got = ::read(pipe.Read, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) {   // the end of the pipe, or a pipe that cannot be read any more
            CloseEnd(pipe.Read);
            return;
        }
        drained += size_t(got);
        if (pipe.Forward)
            pipe.Forward = WriteAll(ownStream, buffer, size_t(got));
        FOutput->Append(stream, QByteArrayView(buffer, got));
    }
}
