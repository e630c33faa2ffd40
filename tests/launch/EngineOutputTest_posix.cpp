// The engine's own words where only POSIX has them: an engine ended by a signal, a launcher whose own output has
// no reader any more, and an engine whose child keeps its output open after the engine ended.

#include "EngineOutputFixture.h"

#include "launch/EngineEndMessage.h"

#include <QFile>
#include <QScopeGuard>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

TEST_F(EngineOutput, AnEngineEndedByASignalIsToldWithTheSignalsName)
{
    const TEngineBehaviour crashing(
        {{"OSTRYX_ENGINE_LINES", "3"}, {"OSTRYX_ENGINE_SIGNAL", QByteArray::number(SIGSEGV)}});
    TEngineLog log;
    TCapturedStreams streams(Temp.path());

    const TProcessEnd end = Run(log);
    streams.Restore();

    EXPECT_EQ(end.Signal, SIGSEGV);
    EXPECT_EQ(EngineEndMessage(end, log), QStringLiteral("The engine was ended by signal %1 (Segmentation fault).\n\n"
                                                         "line 1\nline 2\nline 3")
                                              .arg(SIGSEGV));
}

// Without care the first write into the dead pipe ends the launcher with SIGPIPE, and the engine after it.
TEST_F(EngineOutput, ALauncherWhoseOwnOutputHasNoReaderGoesOn)
{
    const TEngineBehaviour chatty({{"OSTRYX_ENGINE_LINES", "100000"}});   // more than a pipe holds
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    TEngineLog log;

    const TProcessEnd end = Run(log);
    ::dup2(saved, STDOUT_FILENO);   // before anything the test reports
    ::close(saved);

    EXPECT_EQ(end.ExitCode, 0u);
    EXPECT_EQ(end.Signal, 0);
    EXPECT_EQ(Lines(log.Text()).last(), "line 100000");
}

// The child outlives every test's time limit: a launcher that waited for the end of the output would fail the test.
TEST_F(EngineOutput, AChildThatKeepsTheOutputOpenDoesNotHoldTheLauncher)
{
    const QString childId = Temp.filePath("child");
    const QString engine = Temp.filePath("quake/spawner");
    QFile script(engine);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nsleep 600 &\necho $! > '" + QFile::encodeName(childId) + "'\necho 'engine done'\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto endChild = qScopeGuard([&] {
        QFile id(childId);
        if (id.open(QIODevice::ReadOnly))
            ::kill(pid_t(id.readAll().trimmed().toLongLong()), SIGKILL);
    });
    TEngineLog log;
    TCapturedStreams streams(Temp.path());

    const TProcessEnd end = ExecuteAndWait({.Program = engine, .WorkingDirectory = Temp.filePath("quake")}, &log);
    streams.Restore();

    EXPECT_EQ(end.ExitCode, 0u);
    EXPECT_EQ(Lines(log.Text()), QStringList{"engine done"});
}

}   // namespace
