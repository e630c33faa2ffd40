#pragma once
// A run of the engine from its start to its end: started, waited for, its output kept in engine.log, and how it ended
// in the words the player reads. The window runs it as a job on a worker thread, so that its own event loop goes on
// and nothing else runs inside a wait; a start from a shell runs it in place.

#include "jobs/Job.h"
#include "launch/ProcessStart.h"

#include <QString>

#include <memory>

struct TEngineRun {
    TProcessEnd End;
    QString EndMessage;   // EngineEndMessage's: empty when the engine ended normally
    QString LogFailure;   // why the log could not be written; empty when it was
};

// Starts the engine, waits for it to end and writes its output to logFile. Throws the std::runtime_error of
// ExecuteAndWait when it cannot start.
TEngineRun RunEngine(const TStart& start, const QString& logFile);

// RunEngine on a worker thread: it ends done when the engine has ended, failed with the sentence that kept it from
// starting. Cancel does not end the engine, which is the player's game: the job ends when the engine does.
std::unique_ptr<TResultJob<TEngineRun>> EngineRunJob(TStart start, QString logFile);
