#pragma once
// The pipes that carry a started program's standard output and error to the launcher, read while it waits.

#include "launch/EngineLog.h"

#include <windows.h>

class TOutputPipes {
public:
    // Without output nothing is piped: every operation does nothing and the program inherits no handle.
    explicit TOutputPipes(TEngineLog* output);
    ~TOutputPipes();
    TOutputPipes(const TOutputPipes&) = delete;
    TOutputPipes& operator=(const TOutputPipes&) = delete;

    // Creates both pipes; only their writing ends can be inherited. Returns 0 or the system's error code.
    DWORD Open();
    // Makes the writing ends the program's standard output and error in startup (its input stays the launcher's);
    // returns whether the program must inherit handles for that.
    bool HandToChild(STARTUPINFOW& startup) const;
    // Once the program holds the writing ends the launcher's copies go, so that a pipe ends with its writers.
    void CloseWritingEnds();
    // Reads what the pipes hold now, without waiting, and passes it on to the launcher's own stream and to output.
    void Drain();

private:
    struct TPipe {
        HANDLE Read = nullptr, Write = nullptr;
        bool Forward = true;   // the launcher's own stream still takes what arrives
    };
    void DrainPipe(TOutputStream stream);

    TEngineLog* FOutput;
    TPipe FPipes[2];   // by TOutputStream
};
