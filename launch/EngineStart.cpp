/*
 * Resolves the engine text to a file, the Quake folder first, and builds one of two starts from
 * the outcome.
 */
#include "launch/EngineStart.h"

#include "filesystem/FileSystem.h"

#include <QDir>
#include <QFileInfo>

QString EngineFile(const QString& engineText, const QString& quakeDir)
{
    if (!engineText.isEmpty() && QDir::isRelativePath(engineText) && !quakeDir.isEmpty()) {
        QString inQuakeDir = JoinPath(quakeDir, engineText);
        if (FileExists(inQuakeDir))
            return inQuakeDir;
    }
    return engineText;
}

TStart EngineStart(const TEngineCommand& command, const QString& quakeDir)
{
    const QString file = EngineFile(command.Program, quakeDir);
    // A changed text means EngineFile found it in the Quake folder; its full path then bypasses
    // the lookup by name.
    if (file != command.Program)
        return {.Program = QFileInfo(file).absoluteFilePath(),
                .Arguments = command.Arguments,
                .WorkingDirectory = quakeDir,
                .Refusal = command.Refusal};
    // Cut to the file name, because FallbackFile counts only when its own file-name part equals
    // Program.
    return {.Program = EngineFileName(command.Program),
            .Arguments = command.Arguments,
            .WorkingDirectory = quakeDir,
            .FallbackFile = command.Program.isEmpty() ? QString() : QFileInfo(command.Program).absoluteFilePath(),
            .Refusal = command.Refusal};
}
