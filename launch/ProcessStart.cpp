#include "launch/ProcessStart.h"

#include "launch/ProcessStartShared.h"

#include <stdexcept>

QString ProgramFile(const TStart& start)
{
    return ChooseStart(start).File;
}

TProcessEnd ExecuteAndWait(const TStart& start, TEngineLog* output)
{
    // Every way of starting comes here, so none can forget a name the engine's console would misread.
    if (!start.Refusal.isEmpty())
        throw std::runtime_error(start.Refusal.toStdString());
    const TStartChoice choice = ChooseStart(start);
    if (choice.File.isEmpty())
        throw ExecuteFailure(choice, start.Arguments, kFileNotFoundError);
    return StartAndWait(choice, start.Arguments, start.WorkingDirectory, output);
}
