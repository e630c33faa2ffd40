// Installing a zip: everything placed and recorded, or, on a bad checksum, a failure half way or a cancel, the
// Quake folder and the state folder (the record, the backups) exactly as they were.
#include "tests/install/InstallFixture.h"

#include "install/FolderRecord.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Several chunks' worth, so that a cancel can fall between two of them.
const QByteArray kBigMap = QByteArray("BSP29 brush data ").repeated(200000);

// Runs whole installs and checks the outcome, the files on disk and the state folder. Install
// previews the zip, keeps the conflicts and the error for the test to look at, turns the answer
// set by AnswerConflicts into decisions and installs with the shared callbacks. Tests therefore
// set the answer and the callbacks before calling it. The tests for failures and cancels compare
// snapshots from before and after, since a job that does not finish must leave no trace.
class TInstallZipTest : public TInstallTest {
protected:
    // The preview's conflicts are the questions; the answer given by AnswerConflicts holds for all of them.
    TInstallOutcome Install(const QString& zip, const TRelease* release)
    {
        TFolderRecord record = OpenRecord();
        const TInstallPreview preview = record.Preview(zip, release);
        FPreviewError = preview.Error;
        // Conflicts add up over several installs in one test; a test that wants those of a single
        // install clears the list first.
        FAsked.append(preview.Conflicts);
        // Without replace the list is empty, which means that the player's files are kept.
        const TInstallDecisions decisions{FReplace ? preview.Conflicts : QStringList()};
        return record.Install(zip, release, decisions, FCallbacks);
    }
    void AnswerConflicts(bool replace) { FReplace = replace; }
    // Paths are relative to the backups folder; the extra 1 drops the slash after it. A backups
    // folder that does not exist gives an empty list, so this can be called before anything was
    // backed up.
    QStringList BackedUpFiles() const
    {
        QStringList files;
        for (auto it = QDirIterator(Backups(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files.append(it.next().mid(Backups().size() + 1));
        return files;
    }

    TJobCallbacks FCallbacks;
    bool FReplace = false;
    QStringList FAsked;
    QString FPreviewError;
    // The job sees this flag through a pointer in FCallbacks, set by the cancel test, so it can
    // change while Install is running.
    std::atomic<bool> FCancel = false;
};

TEST_F(TInstallZipTest, PlacesEveryFileAndRecordsItsHashAndTheFoldersItMade)
{
    // id1 exists beforehand, so id1/maps is the one folder the install makes and the one it may
    // record.
    MakeFolders(QuakeFile("id1"));
    const QString zip = Zip({ZipFile("jam.bsp", kBigMap), ZipFile("jam.txt", "by a mapper")});
    TRelease release = Release(zip, "{base}/id1/maps/");
    release.Files = {TReleaseFile{"jam.bsp", kBigMap.size(), Sha256Hex(kBigMap)},
                     TReleaseFile{"jam.txt", 11, Sha256Hex("by a mapper")}};
    QList<std::pair<qint64, qint64>> progress;
    FCallbacks.Progress = [&](qint64 done, qint64 total) { progress.append({done, total}); };

    const TInstallOutcome outcome = Install(zip, &release);

    ASSERT_EQ(outcome.End, TChangeEnd::Ok) << outcome.Error.toStdString();
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/jam.bsp")), kBigMap);
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/jam.txt")), "by a mapper");
    EXPECT_EQ(outcome.Installed.Id, release.Id);
    EXPECT_EQ(outcome.Installed.Title, "release");
    EXPECT_EQ(outcome.Installed.GameFolder, "id1");
    ASSERT_EQ(outcome.Installed.Files.size(), 2);
    EXPECT_EQ(outcome.Installed.Files[0].Path, "id1/maps/jam.bsp");
    EXPECT_EQ(outcome.Installed.Files[0].Sha256, Sha256Hex(kBigMap));
    EXPECT_EQ(outcome.Installed.Files[1].Path, "id1/maps/jam.txt");
    EXPECT_EQ(outcome.Installed.CreatedFolders, QStringList{"id1/maps"});
    // Nothing else is left in the Quake folder: no staging folder.
    EXPECT_EQ(TreeSnapshot(Quake()).keys(), (QStringList{"id1", "id1/maps", "id1/maps/jam.bsp", "id1/maps/jam.txt"}));

    // The big map has 17 * 200000 = 3400000 bytes. More than two reports for two files means that
    // progress is also told within a file.
    ASSERT_GT(progress.size(), 2);
    // The 11 is the length of "by a mapper", so the last report must be 3400011 of 3400011.
    const qint64 total = kBigMap.size() + 11;
    EXPECT_EQ(progress.last(), std::make_pair(total, total));
    // Strictly rising: a report that repeats the previous amount would fail as well as one that
    // goes back.
    for (qsizetype k = 1; k < progress.size(); ++k)
        EXPECT_GT(progress[k].first, progress[k - 1].first);
}

TEST_F(TInstallZipTest, AnUnknownZipGoesByItsLayoutUnderItsOwnHash)
{
    const QString zip = Zip({ZipFile("mymod/progs.dat", "qc"), ZipFile("mymod/maps/start.bsp", "map")}, "mymod.zip");
    const TInstallOutcome outcome = Install(zip, nullptr);
    ASSERT_EQ(outcome.End, TChangeEnd::Ok) << outcome.Error.toStdString();
    // With no record to give an Id, the SHA-256 of the zip itself is used, and the title comes
    // from the zip's file name.
    EXPECT_EQ(outcome.Installed.Id, Sha256Hex(ReadFileBytes(zip)));
    EXPECT_EQ(outcome.Installed.Title, "mymod");
    EXPECT_EQ(outcome.Installed.GameFolder, "mymod");
    EXPECT_EQ(ReadFileBytes(QuakeFile("mymod/maps/start.bsp")), "map");
    // The parent comes before the folder inside it.
    EXPECT_EQ(outcome.Installed.CreatedFolders, (QStringList{"mymod", "mymod/maps"}));
}

TEST_F(TInstallZipTest, ABadChecksumOrAHostileZipChangesNothingAnywhere)
{
    File("quake/id1/pak0.pak", "the game");
    const QString zip = Zip({ZipFile("jam.bsp", kBigMap), ZipFile("jam.txt", "text")});
    const QString hostile = Zip({ZipFile("fine.bsp", "x"), ZipFile("../../evil.cfg", "bind")}, "hostile.zip");
    TRelease wrongZipSum = Release(zip, "{base}/id1/maps/");
    wrongZipSum.Checksum = Sha256Hex("another zip");
    TRelease wrongFileSum = Release(zip, "{base}/id1/maps/");
    // The zip's own checksum is right here and so is the size 4, so the hash listed for jam.txt is
    // what must stop the install.
    wrongFileSum.Files = {TReleaseFile{"jam.txt", 4, Sha256Hex("other text")}};
    TRelease wrongMd5 = Release(zip, "{base}/id1/maps/");
    // Checksum still holds a SHA-256 of 64 hex digits, which can never equal an MD5 of 32.
    wrongMd5.ChecksumKind = TChecksumKind::Md5;
    const struct {
        QString ZipPath;
        const TRelease* Record;
        QString ErrorPart;
    } cases[] = {
        {zip, &wrongZipSum, "checksum"},
        {zip, &wrongMd5, "checksum"},
        {zip, &wrongFileSum, "jam.txt"},
        {hostile, nullptr, "../../evil.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ErrorPart.toStdString());
        // Covers the Quake folder, the state folder and the zips together, all written by now.
        const auto before = TreeSnapshot(FDir.path());
        const TInstallOutcome outcome = Install(c.ZipPath, c.Record);
        EXPECT_EQ(outcome.End, TChangeEnd::Failed);
        EXPECT_TRUE(outcome.Error.contains(c.ErrorPart)) << outcome.Error.toStdString();
        EXPECT_EQ(TreeSnapshot(FDir.path()), before);
    }
}

TEST_F(TInstallZipTest, AFailureHalfWayPutsBackWhatWasMovedAndReplaced)
{
    File("quake/id1/maps/old.bsp", "the player's map");
    // A file named blocked stands where blocked/x.bsp needs a folder. The preview does not report
    // this as a conflict, so that case gets as far as the install.
    File("quake/blocked", "a file where the release needs a folder");
    File("quake/id1/maps/taken/later.bsp", "a folder where the release has a file");
    const struct {
        const char* Case;
        QString LastEntry;
        QString ErrorPart;
    } cases[] = {
        {"a file where a folder must go", "blocked/x.bsp", "blocked"},
        {"a folder where a file must go", "id1/maps/taken", "taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The entry that fails comes last, after one that replaces the player's map and one that
        // needs two new folders, so there is something to undo.
        const QString zip = Zip({ZipFile("id1/maps/old.bsp", "the release's map"), ZipFile("new/sub/a.txt", "a"),
                                 ZipFile(c.LastEntry, "x")});
        const TRelease release = Release(zip, "{base}/");
        // Replacing is chosen so that old.bsp is moved to the backups and must be brought back by
        // the undo.
        AnswerConflicts(true);
        const auto before = TreeSnapshot(Quake());
        const auto stateBefore = TreeSnapshot(State());

        const TInstallOutcome outcome = Install(zip, &release);

        EXPECT_EQ(outcome.End, TChangeEnd::Failed);
        EXPECT_TRUE(outcome.Error.contains(c.ErrorPart)) << outcome.Error.toStdString();
        EXPECT_EQ(TreeSnapshot(Quake()), before);
        EXPECT_EQ(TreeSnapshot(State()), stateBefore);
    }
    // The folder in the way is known from the preview already, before any question.
    EXPECT_TRUE(FPreviewError.contains("taken")) << FPreviewError.toStdString();
    // Two installs ran but there was one question: the first case asked about old.bsp, while the
    // second preview ended in an error and listed no conflicts.
    EXPECT_EQ(FAsked, QStringList{"id1/maps/old.bsp"});
}

TEST_F(TInstallZipTest, ACancelAtAnyStepLeavesTheQuakeFolderAsItWas)
{
    File("quake/id1/maps/jam.bsp", "the player's jam");
    // new.bsp has 3 bytes, so the second row's done > 3 lets the job get past that amount before
    // it cancels. after.bsp stands last so that work remains once jam.bsp has been replaced.
    const QString zip = Zip({ZipFile("new.bsp", "new"), ZipFile("jam.bsp", kBigMap), ZipFile("after.bsp", "after")});
    const TRelease release = Release(zip, "{base}/id1/maps/");
    const struct {
        const char* Case;
        std::function<void()> Prepare;
    } cases[] = {
        {"before the checksum", [&] { FCancel = true; }},
        {"between two chunks", [&] { FCallbacks.Progress = [&](qint64 done, qint64) { FCancel = done > 3; }; }},
        {"between two moves, the player's file replaced already",
         [&] {
             AnswerConflicts(true);
             // A file among the backups shows that the player's jam.bsp has been moved. The flag
             // keeps its value once set, so a later step cannot take the cancel back when the
             // backup is gone again.
             FCallbacks.AfterStep = [&] { FCancel = FCancel || !BackedUpFiles().isEmpty(); };
         }},
    };
    FCallbacks.Cancelled = &FCancel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The fixture's members outlast a row, so flag, callbacks and answer are reset before
        // Prepare; otherwise the previous row's callback could cancel this one at the wrong point.
        FCancel = false;
        FCallbacks.Progress = nullptr;
        FCallbacks.AfterStep = nullptr;
        AnswerConflicts(false);
        c.Prepare();
        const auto before = TreeSnapshot(Quake());
        const auto stateBefore = TreeSnapshot(State());

        const TInstallOutcome outcome = Install(zip, &release);

        EXPECT_EQ(outcome.End, TChangeEnd::Cancelled);
        EXPECT_EQ(TreeSnapshot(Quake()), before);
        EXPECT_EQ(TreeSnapshot(State()), stateBefore) << "no journal, no backup, the record as it was";
    }
}

TEST_F(TInstallZipTest, AFileWithOtherContentIsKeptOrReplacedWithABackupAsThePlayerChooses)
{
    const QString zip = Zip({ZipFile("jam.bsp", "the release's jam"), ZipFile("same.bsp", "same")});
    const TRelease release = Release(zip, "{base}/id1/maps/");
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "keep mine");
        // Both files are written anew for each pass, so the second starts from the player's
        // content whatever the first one left.
        File("quake/id1/maps/jam.bsp", "the player's jam");
        File("quake/id1/maps/same.bsp", "same");
        FAsked.clear();
        AnswerConflicts(replace);

        const TInstallOutcome outcome = Install(zip, &release);

        ASSERT_EQ(outcome.End, TChangeEnd::Ok) << outcome.Error.toStdString();
        EXPECT_EQ(FAsked, QStringList{"id1/maps/jam.bsp"}) << "a file with the same content is no question";
        EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/jam.bsp")), replace ? "the release's jam" : "the player's jam");
        QStringList recorded;
        for (const TInstalledFile& file : outcome.Installed.Files)
            recorded.append(file.Path);
        // A kept file is not recorded as part of the release, while same.bsp is recorded in both
        // passes although it was already there.
        EXPECT_EQ(recorded, replace ? QStringList({"id1/maps/jam.bsp", "id1/maps/same.bsp"})
                                    : QStringList({"id1/maps/same.bsp"}));
        const QString backup = Backups() + "/" + release.Id + "/id1/maps/jam.bsp";
        // When the player keeps the file no backup may exist, which the read shows as "<missing>".
        EXPECT_EQ(ReadFileBytes(backup), replace ? "the player's jam" : "<missing>");
        // Writing the player's files has already made id1/maps, so the install has no folder to
        // claim.
        EXPECT_TRUE(outcome.Installed.CreatedFolders.isEmpty());
    }
}

}   // namespace
