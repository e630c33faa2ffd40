#pragma once
// What a start from a shell asks for that needs no window: the engine run with the stored choices, and the lists
// for scripts. Each writes what it has to say on the console and gives the launcher's exit status.

#include "cli/CommandLineRequest.h"

#include <QString>

// Runs the engine as the window's Run would, with the run's overrides, and waits: the engine's output goes on to
// the launcher's and into engine.log beside the settings file, how it ended goes to standard error as the window
// would say it. The engine's exit code (128 and the signal's number when a signal ended it); 1 with one line on
// standard error when nothing could be started. Nothing is saved. Needs the GUI application, for the screen size
// "(desktop)" stands for.
int RunFromShell(const QString& settingsFile, const TRunOverrides& overrides);

// Prints the games of the stored Quake folder, or the maps of a game, one a line; 1 with one line on standard error
// when the folder or the game cannot be listed.
int ListFromShell(const QString& settingsFile, const TCommandLineRequest& request);
