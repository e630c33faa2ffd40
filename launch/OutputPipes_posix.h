#pragma once
// The pipes that carry a started program's standard output and error to the launcher, read while it waits.

#include "launch/EngineLog.h"

#include <spawn.h>

class TOutputPipes {
public:
    // Without output nothing is piped: every operation does nothing and the program keeps the launcher's streams.
    explicit TOutputPipes(TEngineLog* output);
    ~TOutputPipes();
    TOutputPipes(const TOutputPipes&) = delete;
    TOutputPipes& operator=(const TOutputPipes&) = delete;

    // Creates both pipes; the launcher's ends do not block, and no end is inherited by a program but through
    // HandToChild. Returns 0 or the error number.
    int Open();
    // Adds to actions that the program's standard output and error become the pipes' writing ends.
    // Returns 0 or the error number.
    int HandToChild(posix_spawn_file_actions_t& actions) const;
    // Once the program holds the writing ends the launcher's copies go, so that a pipe ends with its writers.
    void CloseWritingEnds();
    // Reads what the pipes hold now, without waiting, and passes it on to the launcher's own stream and to output.
    void Drain();

private:
    struct TPipe {
        int Read = -1, Write = -1;
        bool Forward = true;   // the launcher's own stream still takes what arrives
    };
    void DrainPipe(TOutputStream stream);

    TEngineLog* FOutput;
    TPipe FPipes[2];   // by TOutputStream
};
