// An install cut short by a crash, as the launcher meets it next: before the lists show the Quake folder, the change
// is finished or undone, and the player is told; a staging folder or half a release never shows as a game.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/FolderTree.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ZipWriter.h"

#include "app/widgets/SortedListBox.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CrashRepair : public TQuakeWindowTest {
protected:
    // The install of the zip into the Quake folder, in a process that ends itself the hard way after step; true
    // when it got to its end.
    bool InstallCutShortAfter(int step, const QString& zip)
    {
        QProcess child;
        child.start(OSTRYX_INSTALL_CRASH_CHILD, {QFileInfo(SettingsFile()).absolutePath(), Quake, QString::number(step),
                                                 "install", zip, "{base}/"});
        EXPECT_TRUE(child.waitForFinished(60000));
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    }
};

TEST_F(CrashRepair, AnInstallCutShortIsFinishedOrUndoneBeforeTheListsShowTheQuakeFolder)
{
    MakeStandardQuake(Quake);
    const QMap<QString, QByteArray> before = TreeSnapshot(Quake);
    QTemporaryDir zips;
    const QString zip = zips.filePath("newmod.zip");
    WriteZip(zip, {ZipFile("newmod/progs.dat", "progs"), ZipFile("newmod/maps/nm1.bsp", "map"),
                   ZipFile("id1/maps/extra.bsp", "extra")});
    TMain& w = OpenWindowOnQuake();
    int undone = 0, finished = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        ASSERT_LT(step, 100);
        // Back to the folder before the install, and no record of any.
        QDir(Quake + "/newmod").removeRecursively();
        QFile::remove(Quake + "/id1/maps/extra.bsp");
        QDir().rmdir(Quake + "/id1/maps");
        for (const QString& name :
             QDir(QFileInfo(SettingsFile()).absolutePath()).entryList({"installed*"}, QDir::Files))
            QFile::remove(QFileInfo(SettingsFile()).dir().filePath(name));
        ASSERT_EQ(TreeSnapshot(Quake), before);
        if (InstallCutShortAfter(step, zip))
            break;
        TModalAnswerer answerer;
        ClickButton(w.btRefresh);
        const QMap<QString, QByteArray> now = TreeSnapshot(Quake);
        for (const QString& path : now.keys())
            EXPECT_FALSE(path.startsWith(".ostryx-staging")) << path.toStdString();
        for (const QString& game : w.lbGames->Texts())
            EXPECT_FALSE(game.startsWith(".ostryx")) << game.toStdString();
        if (now == before) {
            ++undone;
            EXPECT_FALSE(w.lbGames->Texts().contains("newmod"));
            EXPECT_EQ(answerer.Shown().size(), 1) << "the player is told what was undone";
        } else {
            ++finished;
            EXPECT_TRUE(w.lbGames->Texts().contains("newmod"));
            EXPECT_EQ(ReadFileBytes(Quake + "/newmod/maps/nm1.bsp"), "map");
            EXPECT_EQ(ReadFileBytes(Quake + "/id1/maps/extra.bsp"), "extra");
        }
    }
    EXPECT_GT(undone, 0);
    EXPECT_GT(finished, 0);
}

}   // namespace
