#pragma once
// Probes: small programs built beside the window tests that open a window on a platform and screen of the test's
// choosing, in a process of their own (scale factors are fixed when the application object is made), and print what
// they see of it.

#include "WindowHarness.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs one of the probes built beside this test and returns what it printed.
inline QString OutputOf(QProcess& probe, const QString& name, const QStringList& arguments)
{
    TestApplication();   // for the folder of this program
    probe.start(QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()}), arguments);
    if (!probe.waitForFinished(60000))
        return "the probe did not end: " + probe.errorString();
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
}

// Scale factors are fixed when the application object is made, so each one runs in a process of its own, on an
// offscreen screen of the given size in device pixels.
inline QString ProbeOnScreen(const QString& name, int width, int height, int logicalDpi, double devicePixelRatio,
                             const QStringList& arguments = {})
{
    QTemporaryDir folder;
    const QString configuration = folder.filePath("screen.json");
    WriteFileBytes(configuration,
                   QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": %4}]})")
                       .arg(width)
                       .arg(height)
                       .arg(logicalDpi)
                       .arg(devicePixelRatio)
                       .toUtf8());
    QProcess probe;
    // The file is named without its folder: the platform argument takes ':' as its separator, "C:" included.
    probe.setWorkingDirectory(folder.path());
    return OutputOf(probe, name, QStringList{"-platform", "offscreen:configfile=screen.json"} + arguments);
}
