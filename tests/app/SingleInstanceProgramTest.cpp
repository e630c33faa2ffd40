// The launcher itself started twice on one settings file: the second start ends at once with 0 and writes nothing,
// while the first runs on. Each start is a copy of the program in a temporary folder with the portable marker, so
// its settings live there and the user's own are never read or touched.
#include "tests/QStringPrinter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Generous: Wine may take seconds to start a program.
constexpr int WaitMs = 60000;

TEST(SingleInstanceProgram, ASecondStartOnTheSameSettingsEndsWithZeroAndWritesNothingWhileTheFirstRuns)
{
    // For the processes' state while waiting.
    int argc = 1;
    char name[] = "single_instance_program_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString program = folder + u'/' + QFileInfo(OSTRYX_PROGRAM).fileName();
    ASSERT_TRUE(QFile::copy(OSTRYX_PROGRAM, program));
    QFile marker(folder + "/.portable");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // A Quake directory to read makes the first start save at once, as the first save of every run does; later saves
    // write only changes, so the file stays as it is from then on unless another launcher writes it.
    const QString settings = folder + "/ostryx.cfg";
    ASSERT_TRUE(QDir(folder).mkdir("quake"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Configuration><Game QuakeDirectory=\"" + QDir::toNativeSeparators(folder + "/quake").toUtf8() +
                   "\"/></Configuration>");
    }
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    const auto stampLongAgo = [&] {
        QFile file(settings);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime);
    };
    const auto savedSince = [&] { return QFileInfo(settings).lastModified().toUTC() != longAgo; };
    ASSERT_TRUE(stampLongAgo());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Off Windows, the places the search for Quake installations looks in are below these: nothing of the user's.
    environment.insert("HOME", folder);
    environment.insert("XDG_CONFIG_HOME", folder + "/config");
    const auto start = [&](QProcess& launcher) {
        launcher.setProcessEnvironment(environment);
        launcher.setWorkingDirectory(folder);
        launcher.start(program, {});
    };

    QProcess first;
    start(first);
    ASSERT_TRUE(first.waitForStarted(WaitMs)) << first.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return savedSince() || first.state() == QProcess::NotRunning; }, WaitMs));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
    ASSERT_TRUE(stampLongAgo());

    QProcess second;
    start(second);
    EXPECT_TRUE(second.waitForFinished(WaitMs)) << "the second start runs on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(savedSince()) << "the settings file was written";
    EXPECT_FALSE(QFileInfo::exists(settings + ".bak"));

    second.kill();
    second.waitForFinished(WaitMs);
    first.kill();
    first.waitForFinished(WaitMs);
}

}   // namespace
