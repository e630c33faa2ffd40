#pragma once
// What the process-start tests of every platform stand on: an application object for the wait's event loop, a
// temporary Quake folder (its name holds a blank and a non-ASCII letter), and a folder of its own as the
// launcher's current directory, so a test sees whether anything looked there or changed it. The current
// directory and the search path are restored after each test.

#include "LaunchTest.h"

#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

class TProcessStartFixture : public TLaunchTest {
protected:
    void SetUp() override
    {
        TLaunchTest::SetUp();
        QuakeDir = Folder(QStringLiteral("my quake \u00e4"));
        LauncherDir = Folder("launcher");
        ASSERT_TRUE(QDir::setCurrent(LauncherDir));
    }

    void TearDown() override
    {
        QDir::setCurrent(SavedDirectory);
        qputenv("PATH", SavedPath);
    }

    QString Folder(const QString& name) const
    {
        MakeFolders(Temp.filePath(name));
        return Temp.filePath(name);
    }

    // The search path of the system's own form: native separators, the platform's list separator.
    static void SetSearchPath(const QStringList& folders)
    {
        QStringList native;
        for (const QString& folder : folders)
            native << QDir::toNativeSeparators(folder);
        qputenv("PATH", native.join(QDir::listSeparator()).toLocal8Bit());
    }

    const QString SavedDirectory = QDir::currentPath();
    const QByteArray SavedPath = qgetenv("PATH");
    QString QuakeDir;
    QString LauncherDir;
};
