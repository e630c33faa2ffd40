// One launcher per user and settings file: a later start on the same file asks the first to come to the front, hands
// it the file it was given and ends; starts on other files run, and a lock whose holder is gone, however it ended,
// does not keep anyone out.
#include "tests/QStringPrinter.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/ApplicationTest.h"

#include <gtest/gtest.h>

namespace {

// Generous: Wine may take seconds to start a program.
constexpr int WaitMs = 60000;

class SingleInstance : public TApplicationTest<> {
protected:
    // Starts the probe built beside this test on the settings file, from the folder given, and returns the line it
    // prints on its claim. Events are handled meanwhile: this process may be the launcher the probe asks.
    static QString ProbeClaim(QProcess& probe, const QString& settingsFile, const QString& workingFolder,
                              const QString& givenFile = QString())
    {
        probe.setWorkingDirectory(workingFolder);
        probe.start(QStandardPaths::findExecutable("single_instance_probe", {QCoreApplication::applicationDirPath()}),
                    {settingsFile, givenFile});
        if (!QTest::qWaitFor([&] { return probe.canReadLine() || probe.state() == QProcess::NotRunning; }, WaitMs))
            return "the probe said nothing";
        if (!probe.canReadLine())
            return "the probe ended without a word: " + probe.errorString();
        return QString::fromLatin1(probe.readLine()).trimmed();
    }

    // The probe has ended, or ends within the wait.
    static bool Ended(QProcess& probe)
    {
        return probe.state() == QProcess::NotRunning || probe.waitForFinished(WaitMs);
    }

    QTemporaryDir Dir;
    const QString Settings = Dir.filePath("ostryx.cfg");
};

TEST_F(SingleInstance, ALaterStartOnTheSameFileEndsAndTheFirstIsAskedToComeToTheFrontAndOpenItsFile)
{
    ASSERT_TRUE(QDir(Dir.path()).mkdir("sub"));
    struct {
        const char* Spelling;   // from the temporary folder
        QString Given;   // the file handed over
    } const cases[] = {
        {"ostryx.cfg", ""},
        {"sub/../ostryx.cfg", Dir.filePath("demos/Ünïcode run 1.dem")},
        {"./sub//..//ostryx.cfg", "C:\\Games\\a line\nbreak.bsp"},
#ifdef Q_OS_WIN
        {"SUB\\..\\OSTRYX.CFG", ""},   // file names ignore letter case there
#endif
    };
    TSingleInstance first(Settings);
    ASSERT_TRUE(first.Claim());
    QSignalSpy asked(&first, &TSingleInstance::AnotherStartAsked);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Spelling);
        const qsizetype before = asked.size();
        QProcess later;
        EXPECT_EQ(ProbeClaim(later, c.Spelling, Dir.path(), c.Given), "later");
        EXPECT_TRUE(asked.size() > before || asked.wait(WaitMs));
        ASSERT_EQ(asked.size(), before + 1);
        EXPECT_EQ(asked.last().value(0).toString(), c.Given);
        ASSERT_TRUE(Ended(later));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
    }
}

TEST_F(SingleInstance, StartsOnDifferentFilesAllRun)
{
    const QString others[] = {
        Dir.filePath("other.cfg"), Dir.filePath("elsewhere/ostryx.cfg"),
#ifndef Q_OS_WIN
        Dir.filePath("OSTRYX.CFG"),   // file names differ by letter case here
#endif
    };
    TSingleInstance first(Settings);
    ASSERT_TRUE(first.Claim());
    QSignalSpy asked(&first, &TSingleInstance::AnotherStartAsked);
    for (const QString& other : others) {
        TSingleInstance instance(other);
        EXPECT_TRUE(instance.Claim()) << other.toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 0);
}

TEST_F(SingleInstance, AStartAfterTheFirstEndedRuns)
{
    {
        TSingleInstance first(Settings);
        ASSERT_TRUE(first.Claim());
    }
    TSingleInstance next(Settings);
    EXPECT_TRUE(next.Claim());
    QProcess later;
    EXPECT_EQ(ProbeClaim(later, Settings, Dir.path()), "later") << "the next one holds the file now";
    EXPECT_TRUE(Ended(later));
}

TEST_F(SingleInstance, ALockLeftByAKilledLauncherIsTakenOverAndLaterStartsReachTheNewHolder)
{
    QProcess killed;
    ASSERT_EQ(ProbeClaim(killed, Settings, Dir.path()), "first");
    killed.kill();
    ASSERT_TRUE(Ended(killed));
    ASSERT_TRUE(QFileInfo::exists(InstancePlaceOf(Settings).LockFile)) << "a killed launcher leaves its lock behind";

    TSingleInstance next(Settings);
    ASSERT_TRUE(next.Claim());
    QSignalSpy asked(&next, &TSingleInstance::AnotherStartAsked);
    QProcess later;
    EXPECT_EQ(ProbeClaim(later, Settings, Dir.path()), "later");
    EXPECT_TRUE(!asked.isEmpty() || asked.wait(WaitMs));
    EXPECT_TRUE(Ended(later));
}

TEST_F(SingleInstance, AConnectionThatSaysTooMuchWithoutEndingItsRequestIsDroppedUnanswered)
{
    TSingleInstance first(Settings);
    ASSERT_TRUE(first.Claim());
    QSignalSpy asked(&first, &TSingleInstance::AnotherStartAsked);
    QLocalSocket socket;
    socket.connectToServer(InstancePlaceOf(Settings).ServerName);
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }, WaitMs));
    socket.write(QByteArray(qsizetype{256} * 1024, 'x'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, WaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 0);
}

}   // namespace
