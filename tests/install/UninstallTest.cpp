// Uninstalling: only what is Ostryx's, still as installed and needed by no other release goes, then the folders
// left empty; the player's files found in place stay, and those the release replaced come back.
#include "tests/install/InstallFixture.h"

#include "install/FolderRecord.h"
#include "install/LedgerFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace {

// Installs zips into a Quake folder made for the test, uninstalls them, and checks three things:
// the lists in the outcome, the files on disk, and the ledger. Uninstall opens a new record each
// time, so what it knows of an install comes from the saved ledger and the backups, not from an
// object kept in memory. Files of the player have to be written before the install, and snapshots
// taken before it show whether the folder returns to its earlier state. Between install and
// uninstall, tests change files or the ledger to bring about the cases where a file must stay.
class TUninstallTest : public TInstallTest {
protected:
    // Installs a zip of these files placed below id1 (replacing the conflicts named); the release's Id.
    QString InstallBelowId1(const QList<TZipItem>& items, const QString& zipName, const QStringList& replace = {})
    {
        const QString zip = Zip(items, zipName);
        // The target puts zip paths below id1, so "maps/a.bsp" becomes "id1/maps/a.bsp", the form
        // used in the ledger and the outcome lists.
        const TRelease release = Release(zip, "{base}/id1/");
        Installed(zip, &release, replace);
        return release.Id;
    }

    TUninstallOutcome Uninstall(const QString& id, const TJobCallbacks& callbacks = TJobCallbacks())
    {
        return OpenRecord().Uninstall(id, callbacks);
    }
};

TEST_F(TUninstallTest, ASharedFileStaysUntilTheLastReleaseThatListsItGoes)
{
    // Makes id1 exist before the first install, so the folder isn't the release's to remove.
    File("quake/id1/pak0.pak", "the game");
    const auto untouched = TreeSnapshot(Quake());
    // Both zips carry shared.wad with the same bytes, so the second install meets no conflict and
    // needs no replace list.
    const QString first =
        InstallBelowId1({ZipFile("maps/a.bsp", "map a"), ZipFile("gfx/shared.wad", "textures")}, "first.zip");
    const QString second =
        InstallBelowId1({ZipFile("maps/b.bsp", "map b"), ZipFile("gfx/shared.wad", "textures")}, "second.zip");

    const TUninstallOutcome outcome = Uninstall(first);
    EXPECT_EQ(outcome.End, TChangeEnd::Ok);
    EXPECT_EQ(outcome.Error, "");
    EXPECT_EQ(outcome.Removed, QStringList{"id1/maps/a.bsp"});
    EXPECT_EQ(outcome.KeptShared, QStringList{"id1/gfx/shared.wad"});
    EXPECT_EQ(outcome.KeptChanged, QStringList());
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/gfx/shared.wad")), "textures");
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/b.bsp")), "map b");
    // The release leaves the ledger although one of its files is still on disk; that file now
    // belongs to the second release alone.
    EXPECT_EQ(OpenRecord().Ledger().Find(first), nullptr);
    ASSERT_NE(OpenRecord().Ledger().Find(second), nullptr);

    // The folders the first one made now hold the second one's files only, and go with it.
    const TUninstallOutcome last = Uninstall(second);
    // The shared file goes now, although it was the first release that put it there: what counts
    // is that no remaining release lists it.
    EXPECT_EQ(last.Removed, (QStringList{"id1/maps/b.bsp", "id1/gfx/shared.wad"}));
    // The snapshot was taken before maps and gfx existed, so equality also means that both folders
    // are gone.
    EXPECT_EQ(TreeSnapshot(Quake()), untouched);
    EXPECT_TRUE(OpenRecord().Ledger().Releases().isEmpty());
}

TEST_F(TUninstallTest, AFileThePlayerChangedStaysAndIsNamed)
{
    const QString id = InstallBelowId1({ZipFile("maps/a.bsp", "map a"), ZipFile("maps/a.cfg", "fog 0.1")}, "a.zip");
    // The content no longer matches the hash recorded at install, which is how the uninstall can
    // tell that the file was edited.
    File("quake/id1/maps/a.cfg", "fog 0.05");   // the player's own settings

    const TUninstallOutcome outcome = Uninstall(id);

    EXPECT_EQ(outcome.Removed, QStringList{"id1/maps/a.bsp"});
    EXPECT_EQ(outcome.KeptChanged, QStringList{"id1/maps/a.cfg"});
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/a.cfg")), "fog 0.05");
    // A kept file doesn't keep its release installed; from here on the file is simply the
    // player's.
    EXPECT_EQ(OpenRecord().Ledger().Find(id), nullptr);
}

TEST_F(TUninstallTest, AFileThatWasInPlaceBeforeTheInstallIsThePlayersAndStays)
{
    // Put there by hand; the release bundles an identical copy.
    File("quake/quoth/pak0.pak", "quoth's own pak");
    const auto untouched = TreeSnapshot(Quake());
    const QString zip = Zip({ZipFile("quoth/pak0.pak", "quoth's own pak"), ZipFile("quoth/maps/q1.bsp", "q1")});
    const TRelease release = Release(zip, "{base}/");
    const TInstalledRelease installed = Installed(zip, &release);
    ASSERT_EQ(installed.Files.size(), 2);
    // The pak had the same bytes already, so the install lists it but marks it as found. Only the
    // map was really put there by the release.
    EXPECT_TRUE(installed.Files[0].Found);
    EXPECT_FALSE(installed.Files[1].Found);
    // The folder quoth was there before, so only its subfolder is recorded, and only that one may
    // be removed later.
    EXPECT_EQ(installed.CreatedFolders, QStringList{"quoth/maps"});

    const TUninstallOutcome outcome = Uninstall(release.Id);

    EXPECT_EQ(outcome.End, TChangeEnd::Ok);
    EXPECT_EQ(outcome.Removed, QStringList{"quoth/maps/q1.bsp"});
    EXPECT_EQ(outcome.KeptFound, QStringList{"quoth/pak0.pak"});
    EXPECT_EQ(TreeSnapshot(Quake()), untouched);
}

TEST_F(TUninstallTest, AFileTheReleaseReplacedComesBackOrItsBackupIsNamed)
{
    // The backup returns when the release's map is unchanged or gone, since nothing of the
    // player's is overwritten. An edited map wins over the backup, which is then kept and named.
    const struct {
        const char* Case;
        std::function<void()> Meanwhile;   // what happens to the release's map between install and uninstall
        QByteArray MapAfter;
        bool Restored;
    } cases[] = {
        {"the release's map as installed", [] {}, "the player's map", true},
        {"the release's map removed by the player", [&] { QFile::remove(QuakeFile("id1/maps/mymap.bsp")); },
         "the player's map", true},
        {"the release's map changed by the player", [&] { File("quake/id1/maps/mymap.bsp", "edited again"); },
         "edited again", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Every pass starts from the player's own map, so the install has a conflict to replace
        // and a backup to make.
        File("quake/id1/maps/mymap.bsp", "the player's map");
        const QString id = InstallBelowId1({ZipFile("maps/mymap.bsp", "the release's map"), ZipFile("maps/b.bsp", "b")},
                                           "replacing.zip", {"id1/maps/mymap.bsp"});
        ASSERT_EQ(ReadFileBytes(QuakeFile("id1/maps/mymap.bsp")), "the release's map");
        // Backups lie in a folder named by the release's Id, with the path below the Quake folder
        // kept, so two releases can't overwrite each other's.
        const QString backup = Backups() + "/" + id + "/id1/maps/mymap.bsp";
        ASSERT_EQ(ReadFileBytes(backup), "the player's map");
        c.Meanwhile();

        const TUninstallOutcome outcome = Uninstall(id);

        EXPECT_EQ(outcome.End, TChangeEnd::Ok) << outcome.Error.toStdString();
        EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/mymap.bsp")), c.MapAfter);
        EXPECT_FALSE(QFileInfo::exists(QuakeFile("id1/maps/b.bsp")));
        if (c.Restored) {
            EXPECT_EQ(outcome.Restored, QStringList{"id1/maps/mymap.bsp"});
            EXPECT_TRUE(outcome.BackupsKept.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(Backups())) << "the emptied backup folders go";
        } else {
            EXPECT_TRUE(outcome.Restored.isEmpty());
            EXPECT_EQ(outcome.KeptChanged, QStringList{"id1/maps/mymap.bsp"});
            // The outcome gives the backup's place with the platform's separators, while the plain
            // path is used to read the file.
            EXPECT_EQ(outcome.BackupsKept,
                      (QVector<TKeptBackup>{{"id1/maps/mymap.bsp", QDir::toNativeSeparators(backup)}}));
            EXPECT_EQ(ReadFileBytes(backup), "the player's map");
            // Here the backup outlives the uninstall, so it is cleared by hand before another pass
            // could meet it.
            QDir(Backups()).removeRecursively();
        }
        // The player's map, restored or edited, is still in id1 and would otherwise carry over
        // into the next case.
        QDir(QuakeFile("id1")).removeRecursively();
    }
}

TEST_F(TUninstallTest, ABackupFollowsTheFileWhenAnotherReleaseOrAnotherInstallKeepsIt)
{
    File("quake/id1/maps/mymap.bsp", "the player's map");
    const auto untouched = TreeSnapshot(Quake());
    const QList<TZipItem> items = {ZipFile("maps/mymap.bsp", "the release's map")};
    // The map in place differs from the release's, so it has to be named for replacing; this is
    // the install that makes the backup. The later ones find the release's own bytes and need no
    // such permission.
    const QString first = InstallBelowId1(items, "first.zip", {"id1/maps/mymap.bsp"});
    // Installed again: the file is in place, and the backup is still the first install's to give back.
    InstallBelowId1(items, "first.zip");
    // Another release with the same map keeps it when the first goes, and gives the player's map back last.
    const QString second = InstallBelowId1(items + QList<TZipItem>{ZipFile("maps/other.bsp", "o")}, "second.zip");

    const TUninstallOutcome firstGone = Uninstall(first);
    // The second release still lists the map, so it can't be restored yet. The backup has to pass
    // to that release now, or the player's map would be lost with the first one's entry.
    EXPECT_EQ(firstGone.KeptShared, QStringList{"id1/maps/mymap.bsp"});
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/mymap.bsp")), "the release's map");

    const TUninstallOutcome secondGone = Uninstall(second);
    // This release never replaced the player's map itself, yet it gives it back, which proves that
    // the backup was handed on.
    EXPECT_EQ(secondGone.Restored, QStringList{"id1/maps/mymap.bsp"});
    EXPECT_EQ(TreeSnapshot(Quake()), untouched);
    EXPECT_FALSE(QFileInfo::exists(Backups()));
}

TEST_F(TUninstallTest, ACancelAtAnyStepChangesNothing)
{
    File("quake/id1/maps/mymap.bsp", "the player's map");
    const QString id = InstallBelowId1({ZipFile("maps/mymap.bsp", "the release's map"), ZipFile("maps/new/a.bsp", "a"),
                                        ZipFile("maps/new/b.bsp", "b")},
                                       "release.zip", {"id1/maps/mymap.bsp"});
    const auto installed = TreeSnapshot(Quake());
    // The state folder holds the ledger and is compared as well, so a cancelled run may not leave
    // a changed entry or a moved backup.
    const auto state = TreeSnapshot(State());
    std::atomic<bool> cancel = false;
    int steps = 0;
    TJobCallbacks callbacks;
    callbacks.Cancelled = &cancel;
    // Counts down and sets the flag at the chosen step. With steps at 2, the first call leaves 1
    // and the second reaches 0 and cancels; after that the flag stays set and the counter is no
    // longer touched.
    callbacks.AfterStep = [&] { cancel = cancel || --steps == 0; };
    // Each run cancels one step later, until a run gets to its end before it reads the flag.
    for (int cancelAfter = 1;; ++cancelAfter) {
        SCOPED_TRACE(cancelAfter);
        // The flag is still set from the run before and would stop this one at its first look.
        cancel = false;
        steps = cancelAfter;
        // Every run works on the same installation, so a cancelled one must put everything back or
        // the next would start from a different state.
        const TUninstallOutcome outcome = Uninstall(id, callbacks);
        if (outcome.End == TChangeEnd::Ok)
            break;
        EXPECT_EQ(outcome.End, TChangeEnd::Cancelled);
        EXPECT_EQ(outcome.Error, "");
        EXPECT_EQ(TreeSnapshot(Quake()), installed);
        EXPECT_EQ(TreeSnapshot(State()), state);
        // Ends the loop with a failure should the uninstall never get to its end.
        ASSERT_LT(cancelAfter, 20);
    }
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/mymap.bsp")), "the player's map");
}

TEST_F(TUninstallTest, TouchesNothingOutsideTheQuakeFolderWhateverTheLedgerSays)
{
    File("outside.txt", "not Quake's");
    MakeFolders(Path("empty"));
    TInstalledLedger ledger = OpenRecord().Ledger();
    // The hash given for outside.txt is its real one, so comparing content wouldn't protect it;
    // only the check of the path can. The backup path leads out as well, and the created folder is
    // an empty one that would otherwise be due for removal.
    ledger.Add(
        TInstalledRelease{.Id = "hostile",
                          .Title = "Hostile",
                          .GameFolder = "id1",
                          .Files = {{.Path = "../outside.txt", .Sha256 = Sha256Hex("not Quake's")},
                                    {.Path = "id1/x.bsp", .Sha256 = Sha256Hex("x"), .Backup = "../../outside.txt"}},
                          .CreatedFolders = {"../empty"}});
    TLedgerFile ledgers;
    ledgers.SetLedger(ledger);
    // Written straight to the place the record reads from, as no install would produce such
    // entries.
    ledgers.Save(State() + "/installed.json");

    const TUninstallOutcome outcome = Uninstall("hostile");

    EXPECT_TRUE(outcome.Removed.isEmpty());
    EXPECT_EQ(ReadFileBytes(Path("outside.txt")), "not Quake's");
    EXPECT_TRUE(QFileInfo(Path("empty")).isDir());
    // The file would appear here if the backup path were followed and outside.txt brought in as
    // the player's replaced file.
    EXPECT_FALSE(QFileInfo::exists(QuakeFile("id1/x.bsp")));
}

TEST_F(TUninstallTest, AReleaseNotInstalledIsAnError)
{
    const QString id = InstallBelowId1({ZipFile("maps/a.bsp", "a")}, "a.zip");
    const TUninstallOutcome outcome = Uninstall("missing");
    // An unknown Id is a failure with a text, not a success that removed nothing, and the
    // installed release stays listed.
    EXPECT_EQ(outcome.End, TChangeEnd::Failed);
    EXPECT_FALSE(outcome.Error.isEmpty());
    EXPECT_EQ(OpenRecord().Ledger().Releases().size(), 1);
    EXPECT_NE(OpenRecord().Ledger().Find(id), nullptr);
}

}   // namespace
