#pragma once
// A program and its arguments written as one command line by the rules that the C runtime and CommandLineToArgvW
// undo: what Windows hands a program, and how every message shows a start.

#include <QString>
#include <QStringList>

// The argument in double quotes, as the C runtime's split gives it back: each double quote in it written \", and
// the backslashes just before a double quote or before the closing one doubled (others mean themselves).
QString DoubleQuoted(const QString& argument);

// The argument as it stands unless it is empty or holds a blank, a tab or a double quote; then DoubleQuoted.
QString QuotedArgument(const QString& argument);

// The program text in double quotes (unchanged when it already holds one), then each argument, as QuotedArgument
// writes it, after a blank.
QString SystemCommandLine(const QString& program, const QStringList& arguments);
