#include "launch/ProcessStartShared.h"

#include "launch/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList LookupFolders(const QString& workingDirectory, const QStringList& systemFolders)
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QDir(workingDirectory).absolutePath();   // an empty path is the current directory
    const QStringList searchPath = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : systemFolders + searchPath)
        folders << QDir(folder).absolutePath();
    return folders;
}

QString FindInFolders(const QString& fileName, const QStringList& folders, bool (*isProgram)(const QString& path))
{
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (isProgram(candidate))
            return candidate;
    }
    return QString();
}

QString SystemCommandLine(const QString& program, const QString& arguments)
{
    QString commandLine = program.contains(QLatin1Char('"')) ? program : QLatin1Char('"') + program + QLatin1Char('"');
    if (!arguments.isEmpty())
        commandLine += QLatin1Char(' ') + arguments;
    return commandLine;
}

TStartChoice ChooseStart(const QString& foundFile, const QString& program, const QString& arguments,
                         const QString& fallbackFile)
{
    if (!foundFile.isEmpty() || program.isEmpty() || fallbackFile.isEmpty() ||
        EngineFileName(fallbackFile) != program || !QFileInfo(fallbackFile).isFile())
        return {foundFile, SystemCommandLine(program, arguments)};
    return {QFileInfo(fallbackFile).absoluteFilePath(),
            SystemCommandLine(QDir::toNativeSeparators(fallbackFile), arguments)};
}

std::runtime_error ExecuteFailure(const QString& systemCommandLine, unsigned long errorCode)
{
    // One pass, so a "%1" typed into the arguments stays as it is.
    const QString message =
        QStringLiteral("Failed to execute \"%1\", error code: %2").arg(systemCommandLine, QString::number(errorCode));
    return std::runtime_error(message.toStdString());
}
