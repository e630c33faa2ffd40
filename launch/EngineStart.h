#pragma once
// Where the engine comes from: the file Run checks and the start it makes of the composed command.

#include "launch/CommandLine.h"
#include "launch/ProcessStart.h"

#include <QString>

// The file Run checks and starts for the engine field's text. A relative path that names a file when taken from
// the Quake folder, where the engine runs, is that file; any other text stands as typed, a relative path then
// being taken from the launcher's current directory.
QString EngineFile(const QString& engineText, const QString& quakeDir);

// The start of the command in the Quake folder, with the command's refusal. An engine found in the Quake folder is
// started from there; any other is named by its file name, looked up as the system looks up a program, with the
// engine field's path as the file started when the lookup finds nothing.
TStart EngineStart(const TEngineCommand& command, const QString& quakeDir);
