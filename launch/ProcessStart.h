#pragma once
// Starting the programs the window launches: the engine and the Quake Injector tool. Neither start changes the
// launcher's own current directory, so relative paths the user typed mean the same file at every start.

#include <QString>

class TEngineLog;

// How a started program ended. Every member has an initializer, so a designated initializer may name only some.
struct TProcessEnd {
    unsigned long ExitCode = 0;   // its exit code, when it ended by itself
    int Signal = 0;   // the signal that ended it, 0 when none did (POSIX only)
    QString SignalName{};   // that signal's usual English name, empty when it has none
};

// The process start shared by both buttons: starts the program with the argument text in workingDirectory (the
// launcher's current directory when empty), waits without a time limit and tells how it ended. While waiting it
// runs a local event loop when an application object exists, so the window keeps painting; the caller blocks the
// window's input.
// output: when given, the program's standard output and error come through pipes that are read while waiting;
// what arrives goes on to the launcher's own standard output and error and into output, which is finished when
// the program has ended. Output still arriving from the program's own children after that is not waited for.
// Without it the program shares the launcher's streams (on Windows it then inherits no handle at all).
// A program text without a folder is looked up in the launcher's own folder, then the working directory, then
// the search path (on Windows the system folders before it, and ".exe" added to a name without extension, as the
// system does). A program text with a folder, a relative workingDirectory and a relative fallbackFile are all
// taken from the launcher's current directory.
// fallbackFile: when the lookup finds no program named `program` and fallbackFile names an existing file whose
// file-name part equals `program`, that file is started instead (may be empty).
// Throws std::runtime_error("Failed to execute \"<command line handed to the system>\", error code: <n>"), n being
// errno on POSIX and the system's error code on Windows (2 for a program that was not found, on both).
TProcessEnd ExecuteAndWait(const QString& program, const QString& arguments, const QString& workingDirectory,
                           const QString& fallbackFile = QString(), TEngineLog* output = nullptr);

// Starts the Quake Injector tool, quakeinjector.jar in workingDirectory (the launcher's current directory when
// empty), with that folder as its working directory, and does not wait for it to end.
// Throws std::runtime_error on any failure (e.g. no java on the search path, a working directory that is gone).
void StartQuakeInjector(const QString& workingDirectory);
