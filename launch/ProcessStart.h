#pragma once
// Starting the programs the window launches: the engine and the Quake Injector tool. Neither start changes the
// launcher's own current directory, so relative paths the user typed mean the same file at every start.

#include <QString>

// The process start shared by both buttons: starts the program with the argument text in workingDirectory (the
// launcher's current directory when empty), waits without a time limit and returns its exit code (128 plus the
// signal number when a signal ended it). While waiting it runs a local event loop when an application object
// exists, so the window keeps painting; the caller blocks the window's input.
// A program text without a folder is looked up in the launcher's own folder, then the working directory, then
// the search path (on Windows the system folders before it, and ".exe" added to a name without extension, as the
// system does). A program text with a folder, a relative workingDirectory and a relative fallbackFile are all
// taken from the launcher's current directory.
// fallbackFile: when the lookup finds no program named `program` and fallbackFile names an existing file whose
// file-name part equals `program`, that file is started instead (may be empty).
// Throws std::runtime_error("Failed to execute \"<command line handed to the system>\", error code: <n>"), n being
// errno on POSIX and the system's error code on Windows (2 for a program that was not found, on both).
int ExecuteAndWait(const QString& program, const QString& arguments, const QString& workingDirectory,
                   const QString& fallbackFile = QString());

// Starts the Quake Injector tool, quakeinjector.jar in workingDirectory (the launcher's current directory when
// empty), with that folder as its working directory, and does not wait for it to end.
// Throws std::runtime_error on any failure (e.g. no java on the search path, a working directory that is gone).
void StartQuakeInjector(const QString& workingDirectory);
