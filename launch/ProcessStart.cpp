#include "launch/ProcessStart.h"

#include "launch/ProcessStartShared.h"

TProcessEnd ExecuteAndWait(const QString& program, const QString& arguments, const QString& workingDirectory,
                           const QString& fallbackFile, TEngineLog* output)
{
    const TStartChoice start = ChooseStart(FindProgram(program, workingDirectory), program, arguments, fallbackFile);
    if (start.File.isEmpty())
        throw ExecuteFailure(start.SystemCommandLine, kFileNotFoundError);
    return StartAndWait(start, arguments, workingDirectory, output);
}
