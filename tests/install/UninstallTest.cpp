// Uninstalling: only what is still as installed and no other release needs goes, then the folders left empty.
#include "tests/install/InstallFixture.h"

#include "install/ReleaseInstall.h"

#include <gtest/gtest.h>

namespace {

// Releases get into the ledger here through a real InstallZip(), so the uninstall works on the
// same records a player would have. A test installs one or more zips with Installed(), then hands
// the returned id and the shared FLedger to UninstallRelease() and looks at the outcome, the
// ledger and the files.
class TUninstallTest : public TInstallTest {
protected:
    // Installs a zip of these files placed below id1 and records it.
    QString Installed(const QList<TZipItem>& items, const QString& zipName)
    {
        const QString zip = Zip(items, zipName);
        const TRelease release = Release(zip, "{base}/id1/");
        const TInstallOutcome outcome = InstallZip(zip, &release, Quake(), Backups(), TInstallCallbacks());
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns
        // one. This marks the test as failed and goes on.
        if (!outcome.Ok)
            ADD_FAILURE() << outcome.Error.toStdString();
        FLedger.Add(outcome.Installed);
        return release.Id;
    }

    // Kept in memory only. UninstallRelease() takes the release out of it, so later calls in a
    // test see the result of earlier ones.
    TInstalledLedger FLedger;
};

TEST_F(TUninstallTest, ASharedFileStaysUntilTheLastReleaseThatListsItGoes)
{
    File("quake/id1/pak0.pak", "the game");
    // Taken before either install but after id1 was made, so id1 and the game's own file belong to
    // the state that must come back.
    const auto untouched = TreeSnapshot(Quake());
    const QString first =
        Installed({ZipFile("maps/a.bsp", "map a"), ZipFile("gfx/shared.wad", "textures")}, "first.zip");
    // Its shared.wad has the same content as the one in place, so the install raises no conflict
    // although no callback is set to answer one.
    const QString second =
        Installed({ZipFile("maps/b.bsp", "map b"), ZipFile("gfx/shared.wad", "textures")}, "second.zip");

    const TUninstallOutcome outcome = UninstallRelease(first, FLedger, Quake());
    EXPECT_EQ(outcome.Error, "");
    EXPECT_EQ(outcome.Removed, QStringList{"id1/maps/a.bsp"});
    // Still listed by the second release, so it stays and is reported apart from files the player
    // changed.
    EXPECT_EQ(outcome.KeptShared, QStringList{"id1/gfx/shared.wad"});
    EXPECT_EQ(outcome.KeptChanged, QStringList());
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/gfx/shared.wad")), "textures");
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/b.bsp")), "map b");
    EXPECT_EQ(FLedger.Find(first), nullptr);
    ASSERT_NE(FLedger.Find(second), nullptr);

    // The folders the first one made now hold the second one's files only, and go with it.
    const TUninstallOutcome last = UninstallRelease(second, FLedger, Quake());
    EXPECT_EQ(last.Removed, (QStringList{"id1/maps/b.bsp", "id1/gfx/shared.wad"}));
    // maps and gfx were already there when the second zip was installed, so it did not make them
    // itself. That they are gone now shows that the first release's claim to them outlived its
    // removal.
    EXPECT_EQ(TreeSnapshot(Quake()), untouched);
    EXPECT_TRUE(FLedger.Releases().isEmpty());
}

TEST_F(TUninstallTest, AFileThePlayerChangedStaysAndIsNamed)
{
    const QString id = Installed({ZipFile("maps/a.bsp", "map a"), ZipFile("maps/a.cfg", "fog 0.1")}, "a.zip");
    // Written after the install, so the content no longer matches the recorded hash; that mismatch
    // is how the uninstall can tell the file was changed.
    File("quake/id1/maps/a.cfg", "fog 0.05");   // the player's own settings

    const TUninstallOutcome outcome = UninstallRelease(id, FLedger, Quake());

    EXPECT_EQ(outcome.Removed, QStringList{"id1/maps/a.bsp"});
    EXPECT_EQ(outcome.KeptChanged, QStringList{"id1/maps/a.cfg"});
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/a.cfg")), "fog 0.05");
    // The release leaves the ledger even though one of its files stayed; from then on that file is
    // simply the player's.
    EXPECT_EQ(FLedger.Find(id), nullptr);
}

TEST_F(TUninstallTest, TouchesNothingOutsideTheQuakeFolderWhateverTheLedgerSays)
{
    File("outside.txt", "not Quake's");
    MakeFolders(Path("empty"));
    // Added directly, without the checks made when a ledger is loaded. The hash is the true one of
    // outside.txt and the folder is empty, so neither a changed file nor a full folder would hold
    // the uninstall back: the paths alone must.
    FLedger.Add(
        TInstalledRelease{"hostile", "Hostile", "id1", {{"../outside.txt", Sha256Hex("not Quake's")}}, {"../empty"}});

    const TUninstallOutcome outcome = UninstallRelease("hostile", FLedger, Quake());

    EXPECT_TRUE(outcome.Removed.isEmpty());
    EXPECT_EQ(ReadFileBytes(Path("outside.txt")), "not Quake's");
    EXPECT_TRUE(QFileInfo(Path("empty")).isDir());
}

TEST_F(TUninstallTest, AReleaseNotInstalledIsAnError)
{
    // An unrelated release, to show that a failed uninstall does not take out another entry.
    FLedger.Add(TInstalledRelease{"other", "Other", "id1", {}, {}});
    const TUninstallOutcome outcome = UninstallRelease("missing", FLedger, Quake());
    EXPECT_FALSE(outcome.Error.isEmpty());
    EXPECT_EQ(FLedger.Releases().size(), 1);
}

}   // namespace
