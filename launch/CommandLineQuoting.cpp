/*
 * Builds a command line in layers: escaping one argument, quoting it only where needed, then
 * joining all of them after the program.
 */
#include "launch/CommandLineQuoting.h"

QString DoubleQuoted(const QString& argument)
{
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character decides their number: for a\"b the
        // one before the quote becomes 2 * 1 + 1 = 3, while in a\b it stays one.
        quoted += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

QString QuotedArgument(const QString& argument)
{
    const bool needsQuotes =
        argument.isEmpty() || argument.contains(u' ') || argument.contains(u'\t') || argument.contains(u'"');
    return needsQuotes ? DoubleQuoted(argument) : argument;
}

QString SystemCommandLine(const QString& program, const QStringList& arguments)
{
    QString commandLine = program.contains(u'"') ? program : u'"' + program + u'"';
    for (const QString& argument : arguments)
        commandLine += u' ' + QuotedArgument(argument);
    return commandLine;
}
