#pragma once
// Starting the programs the window launches: the engine and the Quake Injector tool.

#include <QString>

// The process start shared by both buttons: starts the program with the argument text, waits without a time limit
// and returns its exit code (128 plus the signal number when a signal ended it). While waiting it runs a local event
// loop when an application object exists, so the window keeps painting; the caller blocks the window's input.
// The program is looked up in the launcher's own folder, then the current directory, then the search path.
// fallbackFile: when the lookup finds no program named `program` and fallbackFile names an existing file whose
// file-name part equals `program`, that file is started instead (may be empty). A relative fallbackFile is taken
// from the current directory at the call, so give it absolute when the directory has changed since it was checked.
// Throws std::runtime_error("Failed to execute \"<command line handed to the system>\", error code: <n>").
int ExecuteAndWait(const QString& program, const QString& arguments, const QString& fallbackFile = QString());

// Makes path the current directory; an empty path leaves it as it is. Throws std::runtime_error carrying the
// system's reason on failure.
void ChangeCurrentDirectory(const QString& path);

// Starts the Quake Injector tool, quakeinjector.jar in the current directory, without waiting for it to end.
// Throws std::runtime_error on any failure (e.g. no java on the search path).
void StartQuakeInjector();
