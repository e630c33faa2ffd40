// A crash at every step of an install and of an uninstall: a child process (CrashChild.cpp) ends itself the hard
// way right after step N, for N = 1, 2, ... until a run gets to its end. Each time, the next open of the record
// leaves the Quake folder and the state folder exactly as they were before the job, the player's replaced file in
// its place, or, where the job got far enough to be finished, exactly as the job leaves them, with the ledger
// saying so. Never a staging folder, a journal or a backup left over.
#include "tests/install/InstallFixture.h"

#include "install/FolderRecord.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The folders and the ledger, to compare after a crash with before and after the job.
struct TFolders {
    QMap<QString, QByteArray> Quake;
    QMap<QString, QByteArray> State;   // the ledger aside, which holds a token of its own at each run
    QVector<TInstalledRelease> Installed;

    friend bool operator==(const TFolders&, const TFolders&) = default;
};

class TCrashTest : public TInstallTest {
protected:
    // Qt names the folder of the test program, where the child lies, once there is an application object.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "install_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // The player's Quake folder before anything is installed, and a state folder without any record.
    void StartOver()
    {
        QDir(Quake()).removeRecursively();
        QDir(State()).removeRecursively();
        MakeFolders(State());
        File("quake/id1/pak0.pak", "the game");
        File("quake/id1/maps/mymap.bsp", "the player's map");
        File("quake/id1/maps/same.bsp", "same as the release's");
    }

    QString ReleaseZip()
    {
        return Zip({ZipFile("id1/maps/mymap.bsp", "the release's map"),
                    ZipFile("id1/maps/same.bsp", "same as the release's"), ZipFile("id1/maps/new.bsp", "new map"),
                    ZipFile("newmod/progs.dat", "progs"), ZipFile("newmod/maps/start.bsp", "start"),
                    ZipFile("quakeinjector.jar", "a program")});
    }

    TFolders Now() const
    {
        QMap<QString, QByteArray> state = TreeSnapshot(State());
        state.remove("installed.json");
        return TFolders{TreeSnapshot(Quake()), state, OpenRecord().Ledger().Releases()};
    }

    // The child's exit code; -1 when it ended by the crash it was asked for.
    int RunChild(int stopAfter, const QStringList& job) const
    {
#ifdef Q_OS_WIN
        const QString suffix = QStringLiteral(".exe");
#else
        const QString suffix;
#endif
        QProcess child;
        child.setProgram(QCoreApplication::applicationDirPath() + "/ostryx-install-crash-child" + suffix);
        child.setArguments(QStringList{State(), Quake(), QString::number(stopAfter)} + job);
        child.start();
        if (!child.waitForFinished(60000))
            ADD_FAILURE() << "the child did not end: " << child.errorString().toStdString();
        if (child.exitStatus() == QProcess::CrashExit)
            return -1;
        if (child.exitCode() != 0)
            ADD_FAILURE() << "the child ended with " << child.exitCode() << ": "
                          << child.readAllStandardError().toStdString();
        return child.exitCode();
    }

    // Runs the job cut short after each of its steps in turn, from the state prepare makes.
    void CrashAtEveryStep(const std::function<void()>& prepare, const QStringList& job)
    {
        prepare();
        const TFolders before = Now();
        ASSERT_EQ(RunChild(0, job), 0);
        const TFolders after = Now();
        ASSERT_NE(after, before);
        int undone = 0, finished = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(step);
            ASSERT_LT(step, 100) << "the job never gets to its end";
            prepare();
            const int ended = RunChild(step, job);
            const TFolderRecord repaired = OpenRecord();
            const TFolders now = Now();
            if (ended == 0) {
                EXPECT_EQ(now, after) << "a run that got to its end";
                break;
            }
            EXPECT_EQ(ended, -1);
            if (now == before) {
                ++undone;
                EXPECT_FALSE(repaired.Recovered().isEmpty()) << "the player is told that a job was undone";
            } else {
                ++finished;
                EXPECT_EQ(now, after) << "neither as before nor as after the job";
            }
        }
        EXPECT_GT(undone, 0);
        EXPECT_GT(finished, 0);
    }
};

TEST_F(TCrashTest, AnInstallCutShortAtAnyStepIsUndoneOrFinishedAtTheNextOpen)
{
    const QString zip = ReleaseZip();
    CrashAtEveryStep([&] { StartOver(); }, {"install", zip, "{base}/", "id1/maps/mymap.bsp"});
}

TEST_F(TCrashTest, AnUninstallCutShortAtAnyStepIsUndoneOrFinishedAtTheNextOpen)
{
    const QString zip = ReleaseZip();
    TRelease release = Release(zip, "{base}/");
    release.Title = "release";
    CrashAtEveryStep(
        [&] {
            StartOver();
            Installed(zip, &release, {"id1/maps/mymap.bsp"});
        },
        {"uninstall", zip});
}

}   // namespace
