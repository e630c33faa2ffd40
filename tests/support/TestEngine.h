#pragma once
// The stand-in engine (TestEngine.cpp) as the tests use it: copies of it placed where a test needs a program,
// and the records each copy writes beside itself when it runs.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Places a copy of the stand-in engine at path, with the folders above it, ".exe" added on Windows when the file name has no extension (as
// the system adds it when it starts a program); returns the path of the copy.
inline QString WriteFakeEngine(const QString& path)
{
#ifdef Q_OS_WIN
    const QString extension = QStringLiteral(".exe");
#else
    const QString extension;
#endif
    // The build puts the engine into tests/support, beside the folders of the test programs.
    const QString engine =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../support/ostryx-test-engine") + extension;
    QString copy = QFileInfo(path).suffix().isEmpty() ? path + extension : path;
    QDir().mkpath(QFileInfo(copy).path());
    QFile::remove(copy);
    if (!QFile::copy(engine, copy))
        throw std::runtime_error("cannot copy the test engine " + engine.toStdString() + " to " + copy.toStdString());
    return copy;
}

// One record of the copy at enginePath, as UTF-8 lines; none when it has not run.
inline QStringList RecordedLines(const QString& enginePath, const QString& suffix)
{
    QFile file(enginePath + suffix);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Its arguments after the program name, as its C runtime split them, whatever characters they hold.
inline QStringList RecordedArguments(const QString& enginePath)
{
    QFile file(enginePath + QStringLiteral(".argv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(u'\0'));
    arguments.removeLast();   // what follows the last argument's terminator, or the empty text of no argument
    return arguments;
}

inline QString RecordedWorkingDirectory(const QString& enginePath)
{
    return RecordedLines(enginePath, QStringLiteral(".cwd")).value(0);
}

// Windows only: the command line exactly as the system handed it over.
inline QString RecordedCommandLine(const QString& enginePath)
{
    return RecordedLines(enginePath, QStringLiteral(".cmdline")).join(QLatin1Char('\n'));
}

// Removes the records, so the next run's are its own.
inline void ForgetRecords(const QString& enginePath)
{
    for (const char* suffix : {".args", ".argv", ".cwd", ".cmdline"})
        QFile::remove(enginePath + QLatin1String(suffix));
}

// Sets variables of the stand-in engine (see TestEngine.cpp) while it lives, for every copy started meanwhile.
class TEngineBehaviour {
public:
    TEngineBehaviour(std::initializer_list<std::pair<const char*, QByteArray>> variables)
    {
        for (const auto& [name, value] : variables) {
            qputenv(name, value);
            FNames.push_back(name);
        }
    }
    ~TEngineBehaviour()
    {
        for (const char* name : FNames)
            qunsetenv(name);
    }
    TEngineBehaviour(const TEngineBehaviour&) = delete;
    TEngineBehaviour& operator=(const TEngineBehaviour&) = delete;

private:
    std::vector<const char*> FNames;
};
