// installed.json: what is saved is read back; a missing file is an empty ledger; a hostile one gives only what
// can be trusted, says why, and is kept aside when the ledger is saved over it.
#include "tests/install/InstallFixture.h"

#include "install/InstalledLedger.h"

#include <gtest/gtest.h>

namespace {

using TInstalledLedgerTest = TTemporaryFolderTest;

const TInstalledRelease kJam{"5e1f",
                             QString::fromUtf8("Jam — 2 « été »"),
                             "id1",
                             {{"id1/maps/jam.bsp", Sha256Hex("jam")}, {"id1/maps/jam.txt", Sha256Hex("txt")}},
                             {"id1/maps"}};
const TInstalledRelease kMod{"mymod", "My mod", "mymod", {{"mymod/pak0.pak", Sha256Hex("pak")}}, {"mymod"}};

// A ledger file with one release entry spelled out.
QByteArray LedgerWith(const QByteArray& release)
{
    // Plain joining without any check, so a caller can pass broken entries, or several with commas
    // between them: "7" gives {"version": 1, "releases": [7]}.
    return R"({"version": 1, "releases": [)" + release + "]}";
}

TEST_F(TInstalledLedgerTest, ReadsBackWhatItSavedAndAMissingFileIsEmpty)
{
    const QString path = Path("installed.json");
    // No file yet is the normal state before a first install, so it must not be reported as an
    // error.
    const TInstalledLedger missing = TInstalledLedger::Load(path);
    EXPECT_TRUE(missing.Releases().isEmpty());
    EXPECT_EQ(missing.Error(), "");

    TInstalledLedger ledger;
    ledger.Add(kJam);
    ledger.Add(kMod);
    // Adding an id that is already there drops the old entry and appends the new one: kJam, kMod,
    // kJam ends up as kMod, kJam, the order checked below.
    ledger.Add(kJam);   // in place of the first
    ledger.Save(path);

    const TInstalledLedger read = TInstalledLedger::Load(path);
    EXPECT_EQ(read.Error(), "");
    ASSERT_EQ(read.Releases().size(), 2);
    EXPECT_EQ(read.Releases()[0], kMod);
    EXPECT_EQ(read.Releases()[1], kJam);
    // Asserted because the next line dereferences the pointer.
    ASSERT_NE(read.Find("5e1f"), nullptr);
    EXPECT_EQ(read.Find("5e1f")->Title, kJam.Title);
    EXPECT_EQ(read.Find("nothing"), nullptr);
}

TEST_F(TInstalledLedgerTest, AHostileFileGivesWhatCanBeTrustedAndSaysWhy)
{
    // The quotation marks around the hash belong to the JSON: the first raw string ends with one
    // just before its closing bracket, and the next raw string begins with one.
    const QByteArray good = R"({"id": "good", "title": "Good", "gameFolder": "id1",
        "files": [{"path": "id1/maps/good.bsp", "sha256": ")" +
                            Sha256Hex("good") + R"("}], "createdFolders": []})";
    // The %1 is replaced in a copy for each case, so that only the path differs from one bad entry
    // to the next; the hash is well formed and cannot be the reason for the refusal.
    const QByteArray withFile = R"({"id": "bad", "title": "Bad", "gameFolder": "id1", "createdFolders": [],
        "files": [{"path": "%1", "sha256": ")" +
                                Sha256Hex("bad") + R"("}]})";
    // Where a good entry is mixed in, the bad one stands after it in one case and before it in
    // others, so reading has to go on past a bad entry and also keep what came earlier.
    const struct {
        const char* Case;
        QByteArray Bytes;
        int Trusted;   // releases read
    } cases[] = {
        {"not JSON", "{\"version\": 1, \"releases\": [", 0},
        {"an array", "[]", 0},
        {"another version", R"({"version": 2, "releases": []})", 0},
        {"deeply nested", QByteArray(100000, '[') + QByteArray(100000, ']'), 0},
        {"a path going up", LedgerWith(good + "," + QByteArray(withFile).replace("%1", "../../.bashrc")), 1},
        {"an absolute path", LedgerWith(QByteArray(withFile).replace("%1", "/etc/passwd") + "," + good), 1},
        {"a drive letter", LedgerWith(QByteArray(withFile).replace("%1", "C:/autoexec.bat")), 0},
        {"a created folder going up",
         LedgerWith(R"({"id": "x", "title": "", "gameFolder": "", "files": [], "createdFolders": ["id1/../.."]})"), 0},
        {"a hash that is not one", LedgerWith(R"({"id": "x", "title": "", "gameFolder": "", "createdFolders": [],
                        "files": [{"path": "a.bsp", "sha256": "ABC"}]})"),
         0},
        {"an entry of the wrong kind", LedgerWith("\"release\", 7, " + good), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString path = Path("installed.json");
        WriteFileBytes(path, c.Bytes);
        const TInstalledLedger ledger = TInstalledLedger::Load(path);
        // An error is expected in every case, also where the good release was read: entries left
        // out must not go unnoticed. It names the file, so the player can find it.
        EXPECT_TRUE(ledger.Error().contains(path)) << ledger.Error().toStdString();
        // Must stop the test on a mismatch, as the next lines index into the list. A failure here
        // also skips the cases after it.
        ASSERT_EQ(ledger.Releases().size(), c.Trusted);
        if (c.Trusted) {
            EXPECT_EQ(ledger.Releases()[0].Id, "good");
        }
    }
}

TEST_F(TInstalledLedgerTest, SavingOverAnUnreadableFileKeepsItAside)
{
    const QString path = Path("installed.json");
    WriteFileBytes(path, "written by something else");
    TInstalledLedger ledger = TInstalledLedger::Load(path);
    // Makes sure the file really counted as unreadable; otherwise the saves below would prove
    // nothing.
    ASSERT_FALSE(ledger.Error().isEmpty());

    ledger.Add(kMod);
    // The load failed, so this save has to move the old file to "installed.json.unreadable" before
    // it writes. By the next save the file holds a proper ledger, and setting that aside too would
    // overwrite the player's only copy.
    ledger.Save(path);
    ledger.Save(path);   // the second save keeps the unreadable copy as it was

    EXPECT_EQ(ReadFileBytes(path + ".unreadable"), "written by something else");
    const TInstalledLedger read = TInstalledLedger::Load(path);
    EXPECT_EQ(read.Error(), "");
    // Only kMod is there: nothing of the unreadable text found its way into the new ledger.
    EXPECT_EQ(read.Releases().size(), 1);
}

}   // namespace
