/*
 * Decides which file a start runs and words the error when it fails. ChooseStart asks the
 * platform's FindProgram first and turns to the fallback file only after that finds nothing. Its
 * result, file and shown program text together, is also what ExecuteFailure builds the message
 * from.
 */
#include "launch/ProcessStartShared.h"

#include "launch/CommandLine.h"
#include "launch/CommandLineQuoting.h"
#include "launch/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A message box lays out every character it is given: a line beyond the system's limits (megabytes) is shown by
// its beginning.
constexpr qsizetype kShownCommandLineLength = 2000;

QString ShownCommandLine(const QString& program, const QStringList& arguments)
{
    QString commandLine = SystemCommandLine(program, arguments);
    if (commandLine.size() <= kShownCommandLineLength)
        return commandLine;
    qsizetype kept = kShownCommandLineLength;
    // A cut between the two halves of a surrogate pair would leave a broken character, so 1999
    // units are kept then instead of 2000.
    if (commandLine.at(kept - 1).isHighSurrogate())
        --kept;
    return commandLine.left(kept) + u'\u2026';
}

}   // namespace

// The order is the priority, since FindInFolders stops at its first hit.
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
        QString candidate = QDir(folder).filePath(fileName);
        if (isProgram(candidate))
            return candidate;
    }
    return QString();
}

TStartChoice ChooseStart(const TStart& start)
{
    const QString found = FindProgram(start.Program, start.WorkingDirectory);
    // The lookup's result stands, even when empty, unless every condition for the fallback holds.
    // With Program "quake", a fallback /opt/quake qualifies if it is a file, while /opt/other does
    // not.
    if (!found.isEmpty() || start.Program.isEmpty() || start.FallbackFile.isEmpty() ||
        EngineFileName(start.FallbackFile) != start.Program || !QFileInfo(start.FallbackFile).isFile())
        return {found, start.Program};
    // The absolute path keeps naming the same file whatever working directory the program gets.
    return {QFileInfo(start.FallbackFile).absoluteFilePath(), QDir::toNativeSeparators(start.FallbackFile)};
}

std::runtime_error ExecuteFailure(const TStartChoice& choice, const QStringList& arguments, unsigned long errorCode)
{
    const QString shown = ShownCommandLine(choice.Program, arguments);
    const QString code = QString::number(errorCode);
    // With no file chosen, the system's text is asked for with the program as named.
    const QString text = SystemErrorText(errorCode, choice.File.isEmpty() ? choice.Program : choice.File);
    const QString message =
        text.isEmpty()
            ? QCoreApplication::translate("Launch", "Failed to execute \"%1\", error code: %2.").arg(shown, code)
            : QCoreApplication::translate("Launch", "Failed to execute \"%1\", error code: %2 (%3).")
                  .arg(shown, code, text);
    return std::runtime_error(message.toStdString());
}
