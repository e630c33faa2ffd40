#include "launch/EngineRun.h"

#include "jobs/ThreadJob.h"
#include "launch/EngineEndMessage.h"
#include "launch/EngineLog.h"

#include <exception>
#include <utility>

TEngineRun RunEngine(const TStart& start, const QString& logFile)
{
    TEngineLog output;
    TEngineRun run;
    run.End = ExecuteAndWait(start, &output);
    // A log that cannot be written is told, and still the player learns how the engine ended.
    try {
        output.WriteToFile(logFile);
    } catch (const std::exception& error) {
        run.LogFailure = QString::fromUtf8(error.what());
    }
    run.EndMessage = EngineEndMessage(run.End, output);
    return run;
}

std::unique_ptr<TResultJob<TEngineRun>> EngineRunJob(TStart start, QString logFile)
{
    return ThreadJob([start = std::move(start), logFile = std::move(logFile)](const TCancelToken&, TWorkerLink&) {
        return RunEngine(start, logFile);
    });
}
