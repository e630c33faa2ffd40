/*
 * Both functions choose the file through ChooseStart; a start without a file fails here, before
 * StartAndWait, which needs one.
 */
#include "launch/ProcessStart.h"

#include "launch/ProcessStartShared.h"

QString ProgramFile(const TStart& start)
{
    return ChooseStart(start).File;
}

TProcessEnd ExecuteAndWait(const TStart& start, TEngineLog* output)
{
    const TStartChoice choice = ChooseStart(start);
    if (choice.File.isEmpty())
        throw ExecuteFailure(choice, start.Arguments, kFileNotFoundError);
    return StartAndWait(choice, start.Arguments, start.WorkingDirectory, output);
}
