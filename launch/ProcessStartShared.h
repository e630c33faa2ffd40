#pragma once
// The rules of the process start that every platform shares: where a program is looked for, the file started
// when the lookup finds nothing, and the error for a failed start; and what each platform supplies to them
// (ProcessStart_posix.cpp, ProcessStart_win.cpp).

#include "launch/ProcessStart.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// The folders a program named without a folder is looked for in, in order: the launcher's own folder (known only
// once the application object exists), the working directory (the current directory when empty), systemFolders,
// then each entry of the search path. Every folder is absolute, taken from the launcher's current directory;
// empty entries are skipped.
QStringList LookupFolders(const QString& workingDirectory, const QStringList& systemFolders);

// The first folders/fileName that isProgram accepts, or an empty text when none does.
QString FindInFolders(const QString& fileName, const QStringList& folders, bool (*isProgram)(const QString& path));

// What a start runs: the absolute path of the file (empty when there is none) and the program text that heads its
// command line, as the player named it.
struct TStartChoice {
    QString File;
    QString Program;
};

// The file the lookup finds for the program; when it finds none and the fallback file exists and its file-name
// part is the program text, that file, which then also heads the command line in the platform's separators. Run
// checked the engine under its full path, so it starts from anywhere.
TStartChoice ChooseStart(const TStart& start);

// The error for a start that could not be made or waited for: "Failed to execute \"<command line>\", error code:
// <n> (<the system's text>)." The command line is SystemCommandLine's, cut short when it is very long.
std::runtime_error ExecuteFailure(const TStartChoice& choice, const QStringList& arguments, unsigned long errorCode);

// Platform: the system's error number for a file that is not there.
extern const unsigned long kFileNotFoundError;

// Platform: the absolute path of the file to run for a program text, or an empty text when the lookup finds none.
QString FindProgram(const QString& program, const QString& workingDirectory);

// Platform: starts the chosen file (not empty) with the arguments in workingDirectory, its output going to output
// when given (see ExecuteAndWait), waits for it to end and tells how it ended. Throws ExecuteFailure when it cannot
// be started or waited for, or the plain sentence of a limit the start would break.
TProcessEnd StartAndWait(const TStartChoice& choice, const QStringList& arguments, const QString& workingDirectory,
                         TEngineLog* output);
