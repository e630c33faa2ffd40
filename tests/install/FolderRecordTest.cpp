// A Quake folder's record: its own, whatever other folder holds the same files; the entries of a ledger of the
// first version claimed only by a folder that holds them; what the installed releases need; a journal that
// cannot be read, and another launcher at work.
#include "tests/install/InstallFixture.h"

#include "install/FolderRecord.h"
#include "install/LedgerFile.h"
#include "install/RecordPlaces.h"

#include <QLockFile>

#include <gtest/gtest.h>

namespace {

using TFolderRecordTest = TInstallTest;

// Ids in the order the list holds them, so the comparisons below check order as well as content,
// and a duplicate would fail them too.
QStringList IdsOf(const QVector<TInstalledRelease>& releases)
{
    QStringList ids;
    for (const TInstalledRelease& release : releases)
        ids.append(release.Id);
    return ids;
}

TEST_F(TFolderRecordTest, EachQuakeFolderHasItsOwnRecord)
{
    const QString zip = Zip({ZipFile("maps/a.bsp", "map a"), ZipFile("maps/a.txt", "about a")});
    const TRelease release = Release(zip, "{base}/id1/");
    Installed(zip, &release);
    // Another Quake folder that holds the same files, copied by hand.
    File("other/id1/maps/a.bsp", "map a");
    File("other/id1/maps/a.txt", "about a");
    const auto otherBefore = TreeSnapshot(Path("other"));

    TFolderRecord other = OpenRecord(Path("other"));
    EXPECT_TRUE(other.Ledger().Releases().isEmpty());
    // The Id is recorded for the first folder only. Identical paths and bytes here must not count
    // as an install, or files the player copied by hand would be deleted.
    const TUninstallOutcome outcome = other.Uninstall(release.Id, TJobCallbacks());
    EXPECT_EQ(outcome.End, TChangeEnd::Failed);
    EXPECT_EQ(TreeSnapshot(Path("other")), otherBefore);

    // The first folder, by another spelling of its path too, still has it.
    EXPECT_EQ(IdsOf(OpenRecord(Path("other/../quake")).Ledger().Releases()), QStringList{release.Id});
    EXPECT_EQ(OpenRecord().QuakeFolder(), CanonicalPath(Quake()));
    EXPECT_EQ(OpenRecord().Uninstall(release.Id, TJobCallbacks()).End, TChangeEnd::Ok);
    EXPECT_FALSE(QFileInfo::exists(QuakeFile("id1/maps/a.bsp")));
    EXPECT_EQ(TreeSnapshot(Path("other")), otherBefore);
}

TEST_F(TFolderRecordTest, AnEntryOfTheFirstVersionBelongsToTheFirstFolderOpenedThatHoldsItsFiles)
{
    // Builds one entry as JSON text. It names no Quake folder, and the checksum comes from the
    // bytes passed in, not from a file on disk, so an entry can disagree with its file. Nothing is
    // escaped: ids and paths must hold no quotes or backslashes.
    const auto entry = [](const QString& id, const QString& path, const QByteArray& bytes) {
        return "{\"id\": \"" + id.toUtf8() + "\", \"title\": \"" + id.toUtf8() +
               "\", \"gameFolder\": \"id1\", \"createdFolders\": [], \"files\": [{\"path\": \"" + path.toUtf8() +
               "\", \"sha256\": \"" + Sha256Hex(bytes) + "\"}]}";
    };
    File("state/installed.json", R"({"version": 1, "releases": [)" + entry("x", "id1/maps/x.bsp", "x") + "," +
                                     entry("y", "id1/maps/y.bsp", "y") + "," +
                                     entry("z", "id1/maps/z.bsp", "z as installed") + "]}");
    // The Quake folder holds x; the other one holds copies of x and y; z was changed since.
    File("quake/id1/maps/x.bsp", "x");
    File("quake/id1/maps/z.bsp", "z changed");
    File("other/id1/maps/x.bsp", "x");
    File("other/id1/maps/y.bsp", "y");

    // The order of these two opens decides who gets x, which both folders hold: the first to open
    // claims it. y has no file in this folder, and z's file hashes differently from the "z as
    // installed" recorded, so neither is claimed here.
    EXPECT_EQ(IdsOf(OpenRecord().Ledger().Releases()), QStringList{"x"});
    EXPECT_EQ(IdsOf(OpenRecord(Path("other")).Ledger().Releases()), QStringList{"y"});
    // Opened again, each folder keeps what it claimed, and z waits for a folder that holds it.
    EXPECT_EQ(IdsOf(OpenRecord().Ledger().Releases()), QStringList{"x"});
    // Reads the ledger file itself, since an entry that no folder has claimed shows up in neither
    // record, yet must still be kept.
    const TLedgerFile ledgers = TLedgerFile::Load(State() + "/installed.json");
    EXPECT_EQ(ledgers.Error(), "");
    EXPECT_EQ(IdsOf(ledgers.Unplaced()), QStringList{"z"});
    const auto otherBefore = TreeSnapshot(Path("other"));
    EXPECT_EQ(OpenRecord(Path("other")).Uninstall("x", TJobCallbacks()).End, TChangeEnd::Failed);
    EXPECT_EQ(TreeSnapshot(Path("other")), otherBefore);
}

TEST_F(TFolderRecordTest, TellsWhichInstalledReleasesNeedOneEvenWhenTheCatalogueListsThemNoMore)
{
    const QString baseZip = Zip({ZipFile("basemod/progs.dat", "qc")}, "base.zip");
    const TRelease base = Release(baseZip, "{base}/");
    const QString byIdZip = Zip({ZipFile("maps/m1.bsp", "m1")}, "byid.zip");
    TRelease byId = Release(byIdZip, "{base}/basemod/");
    byId.Title = "Needs it by Id";
    byId.Requires = {base.Id};
    const QString byFolderZip = Zip({ZipFile("maps/m2.bsp", "m2")}, "byfolder.zip");
    TRelease byFolder = Release(byFolderZip, "{base}/id1/");
    byFolder.Title = "Needs its folder";
    // Spelt differently in case from the basemod folder that the base release unpacks into, so the
    // match has to ignore case. Requires is not set here, which leaves the folder as the only tie.
    byFolder.DependencyFolders = {"BaseMod"};
    const QString otherZip = Zip({ZipFile("maps/m3.bsp", "m3")}, "other.zip");
    TRelease other = Release(otherZip, "{base}/id1/");
    // A release that needs a folder base does not supply, so the result below must leave it out.
    other.DependencyFolders = {"quoth"};
    Installed(baseZip, &base);
    Installed(byIdZip, &byId);
    Installed(byFolderZip, &byFolder);
    Installed(otherZip, &other);

    const TInstalledLedger ledger = OpenRecord().Ledger();
    const QVector<TInstalledRelease> needing = ledger.ReleasesNeeding(base.Id);
    EXPECT_EQ(IdsOf(needing), (QStringList{byId.Id, byFolder.Id}));
    ASSERT_EQ(needing.size(), 2);
    EXPECT_EQ(needing[0].Title, "Needs it by Id");
    EXPECT_EQ(needing[1].Title, "Needs its folder");
    // byId puts its map under basemod, the folder byFolder depends on, yet it is not reported as
    // needed: adding files to that folder is not enough here.
    EXPECT_TRUE(ledger.ReleasesNeeding(byId.Id).isEmpty());
    EXPECT_TRUE(ledger.ReleasesNeeding("not installed").isEmpty());
}

TEST_F(TFolderRecordTest, AJournalThatCannotBeReadIsKeptAsideAndSaidSo)
{
    const QString zip = Zip({ZipFile("maps/a.bsp", "a")});
    const TRelease release = Release(zip, "{base}/id1/");
    Installed(zip, &release);
    const QString journal = TRecordPlaces::Of(State(), Quake()).JournalPath;
    ASSERT_FALSE(QFileInfo::exists(journal));
    // Well-formed JSON, so it has to be refused for its content: it has only three fields, and the
    // staging path climbs out with "..".
    WriteFileBytes(journal, R"({"version": 1, "kind": "install", "staging": "../../home"})");

    const TFolderRecord record = OpenRecord();

    ASSERT_EQ(record.Recovered().size(), 1);
    EXPECT_TRUE(record.Recovered()[0].contains(QDir::toNativeSeparators(journal)))
        << record.Recovered()[0].toStdString();
    // Moved aside rather than deleted, which keeps the file for the player and frees the journal's
    // own path, so the next open does not meet it again.
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_TRUE(QFileInfo::exists(journal + ".unreadable"));
    EXPECT_EQ(IdsOf(record.Ledger().Releases()), QStringList{release.Id});
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/a.bsp")), "a");
}

TEST_F(TFolderRecordTest, WhileAnotherLauncherChangesTheRecordsNothingIsChangedAndItIsSaid)
{
    const QString zip = Zip({ZipFile("maps/a.bsp", "a")});
    const TRelease release = Release(zip, "{base}/id1/");
    Installed(zip, &release);
    const auto before = TreeSnapshot(Quake());
    // Held until the test ends. The lock lies in the state folder, not in a Quake folder, and
    // QLockFile refuses a second lock even within one process, so this stands in for another
    // launcher.
    QLockFile otherLauncher(State() + "/installed.lock");
    ASSERT_TRUE(otherLauncher.tryLock(0));

    TFolderRecord record = OpenRecord();
    EXPECT_EQ(IdsOf(record.Ledger().Releases()), QStringList{release.Id}) << "what is recorded is read";
    const TUninstallOutcome uninstall = record.Uninstall(release.Id, TJobCallbacks());
    const TInstallOutcome install = record.Install(zip, &release, TInstallDecisions(), TJobCallbacks());

    for (const QString& error : {uninstall.Error, install.Error})
        EXPECT_TRUE(error.contains("Another Ostryx")) << error.toStdString();
    EXPECT_EQ(TreeSnapshot(Quake()), before);
}

TEST_F(TFolderRecordTest, AQuakeFolderThatDoesNotExistIsSaid)
{
    // Opening does not throw for a missing folder: the record comes back with an empty folder path
    // and a LoadError, which each job below returns as its own error.
    TFolderRecord record = OpenRecord(Path("missing"));
    EXPECT_TRUE(record.QuakeFolder().isEmpty());
    EXPECT_TRUE(record.LoadError().contains(QDir::toNativeSeparators(Path("missing"))));
    const QString zip = Zip({ZipFile("maps/a.bsp", "a")});
    const TRelease release = Release(zip, "{base}/id1/");
    EXPECT_EQ(record.Preview(zip, &release).Error, record.LoadError());
    EXPECT_EQ(record.Install(zip, &release, TInstallDecisions(), TJobCallbacks()).Error, record.LoadError());
    EXPECT_EQ(record.Uninstall(release.Id, TJobCallbacks()).Error, record.LoadError());
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

}   // namespace
