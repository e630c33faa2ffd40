#include "launch/ProcessStartShared.h"

#include "launch/CommandLine.h"

#include <QFileInfo>

QString SystemCommandLine(const QString& program, const QString& arguments)
{
    QString commandLine = program.contains(QLatin1Char('"')) ? program : QLatin1Char('"') + program + QLatin1Char('"');
    if (!arguments.isEmpty())
        commandLine += QLatin1Char(' ') + arguments;
    return commandLine;
}

bool IsFallbackFor(const QString& fallbackFile, const QString& program)
{
    return !program.isEmpty() && !fallbackFile.isEmpty() && EngineFileName(fallbackFile) == program
        && QFileInfo(fallbackFile).isFile();
}

std::runtime_error ExecuteFailure(const QString& systemCommandLine, unsigned long errorCode)
{
    // One pass, so a "%1" typed into the arguments stays as it is.
    const QString message = QStringLiteral("Failed to execute \"%1\", error code: %2")
                                .arg(systemCommandLine, QString::number(errorCode));
    return std::runtime_error(message.toStdString());
}
