#pragma once
// Batch files run in cmd.exe, which reads its command line as commands. CreateProcessW hands a batch file's command
// line to cmd.exe as it stands, so an argument such as x&del ... would run; the launcher starts cmd.exe itself,
// with the batch file's path and every argument in double quotes, where cmd.exe takes & | < > ^ ( ) as text.

#include <QString>
#include <QStringList>

// A file ending in .bat or .cmd, in any letter case.
bool IsBatchFile(const QString& file);

// The command line that has cmdExe (cmd.exe's path) run the batch file with the arguments: no AutoRun commands,
// command extensions on, delayed expansion off, then /c and the batch file's path and each argument in double
// quotes (backslashes before the closing quote doubled, as the engine's C runtime reads them when the batch file
// passes its arguments on). Throws std::runtime_error naming the first argument that no quoting keeps from cmd.exe,
// and why: a double quote ends the quoting, a percent sign expands a variable even within quotes, a line break ends
// the command; and for a line longer than cmd.exe takes (8,191 characters).
QString BatchFileCommandLine(const QString& cmdExe, const QString& batchFile, const QStringList& arguments);
