#pragma once
// The rules of the process start that every platform shares: where a program is looked for, the file started
// when the lookup finds nothing, the command line handed to the system, and the error for a failed start; and
// what each platform supplies to it (ProcessStart_posix.cpp, ProcessStart_win.cpp).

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

// The program text in double quotes (unchanged when it already holds one), then a blank and the argument text
// when there is one.
QString SystemCommandLine(const QString& program, const QString& arguments);

// What a start hands to the system: the absolute path of the file to run (empty when there is none) and the
// command line, with the program as the user chose it.
struct TStartChoice {
    QString File;
    QString SystemCommandLine;
};

// The file the lookup found for the program; when it found none (foundFile empty) and fallbackFile names an
// existing file whose file-name part is the program text, that file, which then also heads the command line in
// the platform's separators. Run checked the engine under its full path, so it starts from anywhere.
TStartChoice ChooseStart(const QString& foundFile, const QString& program, const QString& arguments,
                         const QString& fallbackFile);

// The error for a command line that could not be started or waited for, with the system's error number.
std::runtime_error ExecuteFailure(const QString& systemCommandLine, unsigned long errorCode);

// Platform: the system's error number for a file that is not there.
extern const unsigned long kFileNotFoundError;

// Platform: the absolute path of the file to run for a program text, or an empty text when the lookup finds none.
QString FindProgram(const QString& program, const QString& workingDirectory);

// Platform: starts the chosen file (not empty) with the argument text in workingDirectory, its output going to
// output when given (see ExecuteAndWait), waits for it to end and tells how it ended; throws ExecuteFailure when it
// cannot be started or waited for.
TProcessEnd StartAndWait(const TStartChoice& start, const QString& arguments, const QString& workingDirectory,
                         TEngineLog* output);
