#include "launch/OutputPipes.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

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

void TOutputPipes::CloseEnd(int& end)
{
    if (end >= 0)
        ::close(end);
    end = kNoEnd;
}

qsizetype TOutputPipes::ReadNow(int end, char* buffer, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(end, buffer, size_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        return got > 0 ? qsizetype(got) : -1;   // 0: every writer has gone
    }
}

bool TOutputPipes::WriteToOwnStream(TOutputStream stream, const char* data, qsizetype size)
{
    return WriteAll(stream == TOutputStream::Out ? STDOUT_FILENO : STDERR_FILENO, data, size_t(size));
}
