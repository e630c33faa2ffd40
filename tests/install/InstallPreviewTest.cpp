// The preview: what a zip would do, told before anything is written, so that the player decides before the install
// starts; the install then follows those decisions, and keeps the player's file wherever it was not asked. Program
// files are never written, nor execute bits.
#include "tests/install/InstallFixture.h"

#include "install/FolderRecord.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using TInstallPreviewTest = TInstallTest;

// Takes a zip through TFolderRecord's Preview and then Install, and compares both results with the
// files on disk and the record read back. Snapshots of the folders around Preview show that it
// writes nothing. Install replaces the conflicts named in the decisions and keeps the player's
// other files. Zips that cannot be installed must give a preview with an error and no targets.
TEST_F(TInstallPreviewTest, TellsConflictsFilesInPlaceAndProgramsAndTheInstallFollowsThePlayersDecisions)
{
    File("quake/id1/maps/same.bsp", "same");
    File("quake/id1/maps/other.bsp", "mine.");   // as long as the release's, other content
    File("quake/id1/maps/longer.bsp", "a longer map of the player's");
    // The lists expected below follow the order of these entries.
    const QString zip =
        Zip({ZipFile("id1/maps/new.bsp", "new"), ZipFile("id1/maps/same.bsp", "same"),
             ZipFile("quakeinjector.jar", "PK runs with java -jar"), ZipFile("id1/maps/other.bsp", "their"),
             ZipFile("id1/maps/longer.bsp", "x"), ZipFile("id1/Tool.EXE", "MZ"), ZipFile("id1/lib/libgl.so.1", "ELF"),
             TZipItem{"id1/autoexec.cfg", "exec quake.rc", TZipItem::TKind::Executable}});
    const TRelease release = Release(zip, "{base}/");
    const auto quakeBefore = TreeSnapshot(Quake());
    const auto stateBefore = TreeSnapshot(State());

    TFolderRecord record = OpenRecord();
    const TInstallPreview preview = record.Preview(zip, &release);

    EXPECT_EQ(preview.Error, "");
    EXPECT_FALSE(preview.Cancelled);
    EXPECT_EQ(preview.Targets, (QStringList{"id1/maps/new.bsp", "id1/maps/same.bsp", "id1/maps/other.bsp",
                                            "id1/maps/longer.bsp", "id1/autoexec.cfg"}));
    EXPECT_EQ(preview.Conflicts, (QStringList{"id1/maps/other.bsp", "id1/maps/longer.bsp"}));
    EXPECT_EQ(preview.AlreadyThere, QStringList{"id1/maps/same.bsp"});
    EXPECT_EQ(preview.SkippedPrograms, (QStringList{"quakeinjector.jar", "id1/Tool.EXE", "id1/lib/libgl.so.1"}));
    // One term per target, in order: new 3, same 4, their 5, x 1 and autoexec.cfg 13, so 26 in
    // all. The file already in place counts, the skipped programs do not.
    EXPECT_EQ(preview.TotalBytes, 3 + 4 + 5 + 1 + 13);
    EXPECT_EQ(TreeSnapshot(Quake()), quakeBefore);
    EXPECT_EQ(TreeSnapshot(State()), stateBefore);

    // While the player decides, a file appears where the release had none.
    File("quake/id1/maps/new.bsp", "the player's new map");
    // The decisions name other.bsp alone. longer.bsp was a known conflict left unnamed, and
    // new.bsp became one after the preview; both must be kept, so Install has to look at the disk
    // again and not rely on the preview.
    const TInstallOutcome outcome =
        record.Install(zip, &release, TInstallDecisions{{"id1/maps/other.bsp"}}, TJobCallbacks());

    ASSERT_EQ(outcome.End, TChangeEnd::Ok) << outcome.Error.toStdString();
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/new.bsp")), "the player's new map");
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/other.bsp")), "their");
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/maps/longer.bsp")), "a longer map of the player's");
    // The backup keeps the file's relative path below a folder named after the release's Id.
    EXPECT_EQ(ReadFileBytes(Backups() + "/" + release.Id + "/id1/maps/other.bsp"), "mine.");
    EXPECT_EQ(outcome.KeptMine, (QStringList{"id1/maps/new.bsp", "id1/maps/longer.bsp"}));
    EXPECT_EQ(outcome.SkippedPrograms, preview.SkippedPrograms);
    // id1/lib is in the list because its one entry is a program, so the folder must not be made
    // either.
    for (const char* program : {"quakeinjector.jar", "id1/Tool.EXE", "id1/lib/libgl.so.1", "id1/lib"})
        EXPECT_FALSE(QFileInfo::exists(QuakeFile(program))) << program;
    const QFileDevice::Permissions execute =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    EXPECT_EQ(ReadFileBytes(QuakeFile("id1/autoexec.cfg")), "exec quake.rc");
    // The zip marks this entry as executable, yet the file is written without any execute bit.
    EXPECT_FALSE(QFileInfo(QuakeFile("id1/autoexec.cfg")).permissions() & execute);

    // The two files kept for the player are not recorded. same.bsp is marked Found because it was
    // there before the install, and other.bsp carries its backup path relative to the backups
    // folder.
    const QVector<TInstalledFile> expected = {
        {.Path = "id1/maps/same.bsp", .Sha256 = Sha256Hex("same"), .Found = true},
        {.Path = "id1/maps/other.bsp", .Sha256 = Sha256Hex("their"), .Backup = release.Id + "/id1/maps/other.bsp"},
        {.Path = "id1/autoexec.cfg", .Sha256 = Sha256Hex("exec quake.rc")}};
    EXPECT_EQ(outcome.Installed.Files, expected);
    // A newly opened record is read here, which shows that the entry reached the state folder and
    // not just the returned outcome.
    EXPECT_EQ(OpenRecord().Ledger().Find(release.Id)->Files, expected);
}

TEST_F(TInstallPreviewTest, RefusesWhatCannotBeInstalledAndWritesNothing)
{
    File("quake/id1/maps/taken/inside.bsp", "a folder where the release has a file");
    File("notazip.zip", "PK but no zip");
    const struct {
        const char* Case;
        QString ZipPath;
        QString ErrorPart;
    } cases[] = {
        {"a name that leads out of the Quake folder",
         Zip({ZipFile("id1/a.bsp", "a"), ZipFile("../../evil.cfg", "bind")}, "escape.zip"), "../../evil.cfg"},
        {"a folder where a file goes", Zip({ZipFile("id1/maps/taken", "x")}, "taken.zip"), "taken"},
        {"no zip", Path("notazip.zip"), "notazip.zip"},
        {"nothing but programs", Zip({ZipFile("setup.exe", "MZ")}, "programs.zip"), "no file"},
    };
    // Taken after the table has written its zips, and over the whole temporary folder, so a stray
    // file beside the Quake folder would show up too.
    const auto before = TreeSnapshot(FDir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The checksum is computed from whatever bytes the file has, so even notazip.zip matches
        // its record and the error must come from its content.
        const TRelease release = Release(c.ZipPath, "{base}/");
        const TInstallPreview preview = OpenRecord().Preview(c.ZipPath, &release);
        EXPECT_TRUE(preview.Error.contains(c.ErrorPart)) << preview.Error.toStdString();
        EXPECT_TRUE(preview.Targets.isEmpty());
        EXPECT_EQ(TreeSnapshot(FDir.path()), before);
    }
}

}   // namespace
