#pragma once
// Starting the programs the window launches: the engine and the Quake Injector tool. Neither start changes the
// launcher's own current directory, so relative paths the user typed mean the same file at every start.
//
// The engine is started with the system's own calls (posix_spawn, CreateProcessW), not with QProcess, because the
// launcher must decide three things QProcess decides for it: how a crashed engine ended (the signal that killed it,
// which the player's message names); when the wait ends (when the engine has ended, not when its output pipes
// close: a child the engine left running may hold them open for as long as it likes); and, on Windows, whether
// the engine inherits the launcher's inheritable handles at all (only when its output comes through the pipes).

#include <QString>
#include <QStringList>

class TEngineLog;

// How a started program ended. Every member has an initializer, so a designated initializer may name only some.
struct TProcessEnd {
    unsigned long ExitCode = 0;   // its exit code, when it ended by itself
    int Signal = 0;   // the signal that ended it, 0 when none did (POSIX only)
    QString SignalName{};   // that signal's usual English name, empty when it has none
};

// What to start. Every member has an initializer, so a designated initializer may name only some.
struct TStart {
    // The program as the player named it. A text without a folder is looked up in the launcher's own folder, then
    // the working directory, then the search path (on Windows the system folders before it, and ".exe" added to a
    // name without extension, as the system does); a text with a folder is a path, taken from the launcher's
    // current directory when relative.
    QString Program{};
    // Each argument reaches the program exactly as it stands, whatever characters it holds.
    QStringList Arguments{};
    // The program's working directory; the launcher's current directory when empty.
    QString WorkingDirectory{};
    // Started when the lookup finds no program named Program and this names an existing file whose file-name part
    // equals Program (may be empty).
    QString FallbackFile{};
    // Why this must not start (see TEngineCommand); ExecuteAndWait starts nothing and throws it. Empty: it may.
    QString Refusal{};
};

// The absolute path of the file ExecuteAndWait would start; empty when there is none.
QString ProgramFile(const TStart& start);

// The line that starts the same program with the same arguments from the platform's own shell (sh on POSIX,
// cmd.exe on Windows): the program file's full path, then each argument, each quoted as that shell needs it. The
// program as named when no file is found.
QString ShellCommandLine(const TStart& start);

// Starts the program in its working directory, waits without a time limit and tells how it ended. The calling thread
// does nothing else meanwhile: a window calls it from a worker thread (EngineRun.h), any thread may.
// output: when given, the program's standard output and error come through pipes that are read while waiting;
// what arrives goes on to the launcher's own standard output and error and into output, which is finished when
// the program has ended. Output still arriving from the program's own children after that is not waited for.
// Without it the program shares the launcher's streams (on Windows it then inherits no handle at all).
// Throws std::runtime_error whose text is the whole message the player reads: the start's refusal; "Failed to
// execute \"<command line>\", error code: <n> (<the system's text for n>)", n being errno on POSIX and the system's
// error code on Windows (2 for a program that was not found, on both); or a plain sentence where the system's limits
// or a batch file refuse what was composed.
TProcessEnd ExecuteAndWait(const TStart& start, TEngineLog* output = nullptr);

// Starts the Quake Injector tool, quakeinjector.jar in workingDirectory (the launcher's current directory when
// empty), with that folder as its working directory, and does not wait for it to end.
// Throws std::runtime_error saying why it could not be started (e.g. no java on the search path, no program
// associated with .jar files, a working directory that is gone).
void StartQuakeInjector(const QString& workingDirectory);
