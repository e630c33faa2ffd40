// installed.json: what is saved is read back, folder by folder; a missing file is empty; a file of the first
// version is read whole; a hostile one gives only what can be trusted, says why, and is kept aside when the file is
// saved over it; the reader and the writer keep to one size.
#include "tests/install/InstallFixture.h"

#include "install/FolderRecord.h"
#include "install/LedgerFile.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using TLedgerFileTest = TTemporaryFolderTest;

// Puts ledgers through a save and a load and compares what comes back, and feeds raw JSON to the
// reader where the content has to be damaged or of the first version. Releases are gathered in a
// TInstalledLedger for one Quake folder, handed to a TLedgerFile with SetLedger, and written by
// Save. Load gives back a ledger per folder, the releases that belong to no named folder, and an
// error text that is empty when all was read. The last test fills the file almost to its limit and
// sends a real install through TFolderRecord against it.
const TInstalledRelease kJam{
    .Id = "5e1f",
    .Title = QString::fromUtf8("Jam — 2 « été »"),
    .GameFolder = "id1",
    .Files = {{.Path = "id1/maps/jam.bsp", .Sha256 = Sha256Hex("jam")},
              {.Path = "id1/maps/jam.txt", .Sha256 = Sha256Hex("txt"), .Backup = "5e1f/id1/maps/jam.txt.2"},
              {.Path = "id1/pak1.pak", .Sha256 = Sha256Hex("pak"), .Found = true}},
    .CreatedFolders = {"id1/maps"},
    .Requires = {"basemod"},
    .NeededFolders = {"quoth"}};
// Backup, Found, Requires and NeededFolders stay at their defaults here, while kJam sets them, so
// the round trip covers both filled and left-out fields.
const TInstalledRelease kMod{.Id = "mymod",
                             .Title = "My mod",
                             .GameFolder = "mymod",
                             .Files = {{.Path = "mymod/pak0.pak", .Sha256 = Sha256Hex("pak")}},
                             .CreatedFolders = {"mymod"}};

// A file of the first version with one release entry spelled out.
QByteArray FirstVersionWith(const QByteArray& release)
{
    // The text goes in as it is, without escaping or checks, so a caller can pass several entries
    // joined by commas, or entries that are no releases at all.
    return R"({"version": 1, "releases": [)" + release + "]}";
}

TEST_F(TLedgerFileTest, ReadsBackEveryFoldersLedgerAndAMissingFileIsEmpty)
{
    const QString path = Path("installed.json");
    const TLedgerFile missing = TLedgerFile::Load(path);
    EXPECT_EQ(missing.Error(), "");
    EXPECT_TRUE(missing.Unplaced().isEmpty());
    EXPECT_TRUE(missing.Ledger("/games/quake").Releases().isEmpty());
    // A folder the file doesn't know still gets a ledger that carries its path, so a first release
    // can be added to it directly.
    EXPECT_EQ(missing.Ledger("/games/quake").QuakeFolder(), "/games/quake");

    TInstalledLedger first("/games/quake");
    first.Add(kJam);
    first.Add(kMod);
    first.Add(kJam);   // in place of the first
    first.SetTransaction("0123");
    TInstalledLedger second("/games/other quake");
    // The same release stands in two folders and among the unplaced ones, which shows that an Id
    // has to be unique only within one ledger.
    second.Add(kMod);
    TLedgerFile ledgers;
    ledgers.SetLedger(first);
    ledgers.SetLedger(second);
    ledgers.SetUnplaced({kMod});
    ledgers.Save(path);

    const TLedgerFile read = TLedgerFile::Load(path);
    EXPECT_EQ(read.Error(), "");
    const TInstalledLedger readFirst = read.Ledger("/games/quake");
    EXPECT_EQ(readFirst, first);
    // Adding an Id again drops the earlier entry and appends the new one: kJam, kMod, kJam leaves
    // two releases, kMod first and kJam last. The order survives the file too.
    ASSERT_EQ(readFirst.Releases().size(), 2);
    EXPECT_EQ(readFirst.Releases()[0], kMod);
    EXPECT_EQ(readFirst.Releases()[1], kJam);
    EXPECT_EQ(readFirst.Transaction(), "0123");
    ASSERT_NE(readFirst.Find("5e1f"), nullptr);
    EXPECT_EQ(readFirst.Find("nothing"), nullptr);
    EXPECT_EQ(read.Ledger("/games/other quake"), second);
    EXPECT_EQ(read.Unplaced(), QVector<TInstalledRelease>{kMod});
}

TEST_F(TLedgerFileTest, AFileOfTheFirstVersionIsReadWholeAndNamesNoQuakeFolder)
{
    const QString path = Path("installed.json");
    File("installed.json", FirstVersionWith(R"({"id": "5e1f", "title": "Jam", "gameFolder": "id1",
        "files": [{"path": "id1/maps/jam.bsp", "sha256": ")" +
                                            Sha256Hex("jam") + R"("}], "createdFolders": ["id1/maps"]})"));
    // The first version has one flat list of releases and no folder path, so the reader can't tell
    // which Quake folder they belong to. They come back through Unplaced, and asking for a folder
    // gives none of them.
    const TLedgerFile read = TLedgerFile::Load(path);
    EXPECT_EQ(read.Error(), "");
    EXPECT_TRUE(read.Ledger("/games/quake").Releases().isEmpty());
    ASSERT_EQ(read.Unplaced().size(), 1);
    // The entry has no backup, found mark or requirements. Leaving them out must read as the
    // default values, or this comparison fails.
    EXPECT_EQ(read.Unplaced()[0],
              (TInstalledRelease{.Id = "5e1f",
                                 .Title = "Jam",
                                 .GameFolder = "id1",
                                 .Files = {{.Path = "id1/maps/jam.bsp", .Sha256 = Sha256Hex("jam")}},
                                 .CreatedFolders = {"id1/maps"}}));
}

TEST_F(TLedgerFileTest, AHostileFileGivesWhatCanBeTrustedAndSaysWhy)
{
    // Has neither "backup" nor "requires", so those may be missing from an entry. Its Id is what
    // the loop looks for among the releases that were read.
    const QByteArray good = R"({"id": "good", "title": "Good", "gameFolder": "id1",
        "files": [{"path": "id1/maps/good.bsp", "sha256": ")" +
                            Sha256Hex("good") + R"("}], "createdFolders": []})";
    // The %1 is filled in on a fresh QByteArray copy for each case, because replace changes the
    // array it is called on.
    const QByteArray withFile = R"({"id": "bad", "title": "Bad", "gameFolder": "id1", "createdFolders": [],
        "files": [{"path": "%1", "sha256": ")" +
                                Sha256Hex("bad") + R"("}]})";
    const QByteArray withBackup = R"({"id": "bad", "title": "Bad", "gameFolder": "id1", "createdFolders": [],
        "files": [{"path": "id1/a.bsp", "backup": "%1", "sha256": ")" +
                                  Sha256Hex("bad") + R"("}]})";
    // Puts the releases under "/q", the same folder the loop asks for when it counts them.
    const auto secondVersionWith = [](const QByteArray& releases) {
        return R"({"version": 2, "folders": [{"quakeFolder": "/q", "transaction": "", "releases": [)" + releases +
               "]}]}";
    };
    // A bad entry costs only itself: with a bad path listed before the good release, reading goes
    // on and 1 is left. A fault in something larger costs all it holds: the folder without its
    // path gives 0 although the good release is inside it. One bad field is enough to lose a
    // release, as the good one with "requires": [7] also gives 0.
    const struct {
        const char* Case;
        QByteArray Bytes;
        int Trusted;   // releases read, unplaced ones and those of the folder /q
    } cases[] = {
        {"not JSON", "{\"version\": 1, \"releases\": [", 0},
        {"an array", "[]", 0},
        {"another version", R"({"version": 3, "folders": []})", 0},
        {"deeply nested", QByteArray(100000, '[') + QByteArray(100000, ']'), 0},
        {"a path going up", FirstVersionWith(good + "," + QByteArray(withFile).replace("%1", "../../.bashrc")), 1},
        {"an absolute path", FirstVersionWith(QByteArray(withFile).replace("%1", "/etc/passwd") + "," + good), 1},
        {"a drive letter", FirstVersionWith(QByteArray(withFile).replace("%1", "C:/autoexec.bat")), 0},
        {"a created folder going up",
         FirstVersionWith(
             R"({"id": "x", "title": "", "gameFolder": "", "files": [], "createdFolders": ["id1/../.."]})"),
         0},
        {"a hash that is not one", FirstVersionWith(R"({"id": "x", "title": "", "gameFolder": "", "createdFolders": [],
                        "files": [{"path": "a.bsp", "sha256": "ABC"}]})"),
         0},
        {"an entry of the wrong kind", FirstVersionWith("\"release\", 7, " + good), 1},
        {"a backup going up", secondVersionWith(QByteArray(withBackup).replace("%1", "../../.bashrc") + "," + good), 1},
        {"a backup at an absolute path", secondVersionWith(good + "," + QByteArray(withBackup).replace("%1", "/x")), 1},
        {"needs that are not texts",
         secondVersionWith(QByteArray(good).replace(R"("title")", R"("requires": [7], "title")")), 0},
        {"a folder without its path", R"({"version": 2, "folders": [{"transaction": "", "releases": [)" + good + "]}]}",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString path = Path("installed.json");
        WriteFileBytes(path, c.Bytes);
        const TLedgerFile ledgers = TLedgerFile::Load(path);
        // The error must name the file even when a release could be read, so a partly read file is
        // never taken for a whole one.
        EXPECT_TRUE(ledgers.Error().contains(path)) << ledgers.Error().toStdString();
        // Cases of the first version land in Unplaced and those of the second in the ledger of
        // "/q"; adding the two lists lets one count serve both.
        QVector<TInstalledRelease> trusted = ledgers.Unplaced() + ledgers.Ledger("/q").Releases();
        ASSERT_EQ(trusted.size(), c.Trusted);
        // With 0 expected the list is empty and has no element 0 to look at.
        if (c.Trusted) {
            EXPECT_EQ(trusted[0].Id, "good");
        }
    }
}

TEST_F(TLedgerFileTest, SavingOverAnUnreadableFileKeepsItAside)
{
    const QString path = Path("installed.json");
    WriteFileBytes(path, "written by something else");
    TLedgerFile ledgers = TLedgerFile::Load(path);
    // Without an error here there would be nothing to keep aside, and the checks below would say
    // nothing.
    ASSERT_FALSE(ledgers.Error().isEmpty());

    TInstalledLedger ledger("/games/quake");
    ledger.Add(kMod);
    ledgers.SetLedger(ledger);
    ledgers.Save(path);
    // By now the path holds a good file. Moving that one aside as well would overwrite the only
    // copy of the unreadable bytes.
    ledgers.Save(path);   // the second save keeps the unreadable copy as it was

    EXPECT_EQ(ReadFileBytes(path + ".unreadable"), "written by something else");
    const TLedgerFile read = TLedgerFile::Load(path);
    EXPECT_EQ(read.Error(), "");
    EXPECT_EQ(read.Ledger("/games/quake").Releases().size(), 1);
}

using TLedgerLimitTest = TInstallTest;

TEST_F(TLedgerLimitTest, WhatIsWrittenIsReadAndAReleaseThatWouldPassTheLimitIsRefusedBeforeAnythingIsWritten)
{
    const QString path = State() + "/installed.json";
    // A ledger that fills the file to a little below the limit, with one release of a very long title.
    TInstalledRelease huge{.Id = "huge", .Title = "", .GameFolder = "id1"};
    TInstalledLedger ledger(CanonicalPath(Quake()));
    // Added with an empty title first, so that SavedSize counts everything except the title's own
    // characters.
    ledger.Add(huge);
    TLedgerFile ledgers;
    ledgers.SetLedger(ledger);
    const qint64 room = 512;
    // Each x takes one byte in the file, so the title's length sets the size exactly. Were the
    // limit 10000 and the size with an empty title 300, the title would get 9188 characters and
    // the file 9488 bytes, 512 below the limit.
    huge.Title = QString(TLedgerFile::kMaxBytes - ledgers.SavedSize() - room, u'x');
    // Has the same Id as before, so it replaces the entry with the empty title instead of adding a
    // second one.
    ledger.Add(huge);
    ledgers.SetLedger(ledger);
    ledgers.Save(path);
    // All that follows counts on exactly 512 bytes being left, so the test stops here if the size
    // is off.
    ASSERT_EQ(QFileInfo(path).size(), TLedgerFile::kMaxBytes - room);
    const QByteArray saved = Sha256Hex(ReadFileBytes(path));
    {
        const TLedgerFile read = TLedgerFile::Load(path);
        EXPECT_EQ(read.Error(), "");
        EXPECT_EQ(read.Ledger(CanonicalPath(Quake())), ledger);
    }

    // The entry of a release of two files takes more than the room left.
    const QString zip = Zip({ZipFile("maps/a.bsp", "a"), ZipFile("maps/b.bsp", "b")});
    const TRelease release = Release(zip, "{base}/id1/");
    const auto before = TreeSnapshot(Quake());
    TFolderRecord record = OpenRecord();
    EXPECT_EQ(record.LoadError(), "");
    // The preview already tells of the problem, before the user decides on anything. Install below
    // is called all the same, as it has to refuse by itself.
    const QString previewError = record.Preview(zip, &release).Error;
    EXPECT_TRUE(previewError.contains("too large")) << previewError.toStdString();
    const TInstallOutcome outcome = record.Install(zip, &release, TInstallDecisions(), TJobCallbacks());
    EXPECT_EQ(outcome.End, TChangeEnd::Failed);
    EXPECT_TRUE(outcome.Error.contains("too large")) << outcome.Error.toStdString();
    // Neither the game's folder nor the ledger file may differ after the refusal, so no files are
    // left behind that no ledger lists.
    EXPECT_EQ(TreeSnapshot(Quake()), before);
    EXPECT_EQ(Sha256Hex(ReadFileBytes(path)), saved);

    // Nor does the file itself grow beyond what is read again.
    ledger.Add(TInstalledRelease{.Id = "more", .Title = QString(room, u'y'), .GameFolder = "id1"});
    ledgers.SetLedger(ledger);
    // The title of 512 characters alone uses up the room, and the entry's other fields push the
    // size past the limit.
    EXPECT_GT(ledgers.SavedSize(), TLedgerFile::kMaxBytes);
    EXPECT_THROW(ledgers.Save(path), std::runtime_error);
    // Save has to throw before it touches the old file; otherwise the last readable ledger would
    // be lost.
    EXPECT_EQ(Sha256Hex(ReadFileBytes(path)), saved);
}

}   // namespace
