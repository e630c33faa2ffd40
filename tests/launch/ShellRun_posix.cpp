/*
 * Hands the whole line to sh as one argument, so that sh alone does the quoting and expansion.
 */
#include "ShellRun.h"

#include <QProcess>

bool RunInShell(const QString& line, const QString& folder)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    // -1 lifts the default limit of 30 seconds; a line that fails with an exit code still gives
    // true.
    return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit;
}
