#pragma once
// The pipes that carry a started program's standard output and error to the launcher, read while it waits. What
// the platforms share is here and in OutputPipes.cpp; OutputPipes_posix.cpp and OutputPipes_win.cpp make, hand on,
// read and close the pipes.

#include "launch/EngineLog.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <spawn.h>
#endif

class TOutputPipes {
public:
#ifdef Q_OS_WIN
    using TEnd = HANDLE;
    using TError = DWORD;   // the system's error code
    static constexpr TEnd kNoEnd = nullptr;
#else
    using TEnd = int;
    using TError = int;   // errno
    static constexpr TEnd kNoEnd = -1;
#endif

    // Without output nothing is piped: every operation does nothing and the program keeps the launcher's streams.
    explicit TOutputPipes(TEngineLog* output);
    ~TOutputPipes();
    TOutputPipes(const TOutputPipes&) = delete;
    TOutputPipes& operator=(const TOutputPipes&) = delete;

    // Creates both pipes; reading the launcher's ends never waits, and no end is inherited by a program but the
    // writing ends through HandToChild. Returns 0 or the error.
    TError Open();
#ifdef Q_OS_WIN
    // Makes the writing ends the program's standard output and error in startup (its input stays the launcher's);
    // returns whether the program must inherit handles for that.
    bool HandToChild(STARTUPINFOW& startup) const;
#else
    // Adds to actions that the program's standard output and error become the pipes' writing ends. Returns 0 or
    // the error.
    int HandToChild(posix_spawn_file_actions_t& actions) const;
#endif
    // Once the program holds the writing ends the launcher's copies go, so that a pipe ends with its writers.
    void CloseWritingEnds();
    // Reads what the pipes hold now, without waiting, and passes it on to the launcher's own stream and to output.
    void Drain();

private:
    struct TPipe {
        TEnd Read = kNoEnd, Write = kNoEnd;
        bool Forward = true;   // the launcher's own stream still takes what arrives
    };
    void DrainPipe(TOutputStream stream);

    // Platform: closes an open end and marks it not open (kNoEnd).
    static void CloseEnd(TEnd& end);
    // Platform: reads what the pipe holds now into buffer, without waiting. Returns the bytes read, 0 when nothing
    // waits, -1 when the pipe has ended or cannot be read any more.
    static qsizetype ReadNow(TEnd end, char* buffer, qsizetype size);
    // Platform: writes all of data to the launcher's own stream; false when it takes nothing any more.
    static bool WriteToOwnStream(TOutputStream stream, const char* data, qsizetype size);

    TEngineLog* FOutput;
    TPipe FPipes[2];   // by TOutputStream
};
