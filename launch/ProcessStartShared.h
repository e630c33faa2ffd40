#pragma once
// The rules of the process start that every platform shares: the command line handed to the system, the file
// started when the lookup finds nothing, and the error for a failed start.

#include <QString>

#include <stdexcept>

// The program text in double quotes (unchanged when it already holds one), then a blank and the argument text
// when there is one.
QString SystemCommandLine(const QString& program, const QString& arguments);

// Whether fallbackFile is to be started for a program the lookup did not find: it names an existing file whose
// file-name part is the program text. Run checked the engine under its full path, so it starts from anywhere.
bool IsFallbackFor(const QString& fallbackFile, const QString& program);

// The error for a command line that could not be started or waited for, with the system's error number.
std::runtime_error ExecuteFailure(const QString& systemCommandLine, unsigned long errorCode);
