#include "launch/BatchFileStart_win.h"

#include "launch/CommandLineQuoting.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace {

// The longest command line cmd.exe takes, for the line it runs and for each line of a batch file.
constexpr qsizetype kCmdLineLimit = 8191;

// Why cmd.exe cannot be handed text holding c; empty when it can.
QString Danger(QChar c)
{
    if (c == u'"')
        return QCoreApplication::translate(
            "Launch", "would take its double quote as the end of the quoting and run what follows as commands");
    if (c == u'%')
        return QCoreApplication::translate("Launch", "would expand its percent sign as a variable");
    if (c == u'\r' || c == u'\n')
        return QCoreApplication::translate("Launch", "would end the command at its line break");
    return QString();
}

QString DangerIn(const QString& text)
{
    for (const QChar c : text) {
        if (const QString danger = Danger(c); !danger.isEmpty())
            return danger;
    }
    return QString();
}

}   // namespace

bool IsBatchFile(const QString& file)
{
    return file.endsWith(QStringLiteral(".bat"), Qt::CaseInsensitive) ||
           file.endsWith(QStringLiteral(".cmd"), Qt::CaseInsensitive);
}

QString BatchFileCommandLine(const QString& cmdExe, const QString& batchFile, const QStringList& arguments)
{
    const QString path = QDir::toNativeSeparators(batchFile);
    if (const QString danger = DangerIn(path); !danger.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("Launch", "Cannot run the batch file \"%1\": cmd.exe %2.")
                                     .arg(path, danger)
                                     .toStdString());
    // The quotes around the whole command are the ones cmd.exe removes from a /c command with more than two.
    QString command = u'"' + path + u'"';
    for (const QString& argument : arguments) {
        if (const QString danger = DangerIn(argument); !danger.isEmpty())
            throw std::runtime_error(
                QCoreApplication::translate("Launch", "Cannot pass the argument \"%1\" to a batch file: cmd.exe %2.")
                    .arg(argument, danger)
                    .toStdString());
        command += u' ' + DoubleQuoted(argument);
    }
    const QString commandLine =
        u'"' + QDir::toNativeSeparators(cmdExe) + QStringLiteral("\" /d /e:ON /v:OFF /c \"") + command + u'"';
    if (commandLine.size() > kCmdLineLimit)
        throw std::runtime_error(
            QCoreApplication::translate("Launch",
                                        "The command line is longer than cmd.exe can pass to a batch file (8,191 "
                                        "characters).")
                .toStdString());
    return commandLine;
}
