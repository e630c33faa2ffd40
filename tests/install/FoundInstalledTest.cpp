// Releases found in place by their records' file hashes, whoever put them there.
#include "tests/install/InstallFixture.h"

#include "install/ReleaseInstall.h"

#include <gtest/gtest.h>

namespace {

using TFoundInstalledTest = TInstallTest;

// Writes files into a temporary Quake folder, builds release records in memory and checks which
// Ids ReleasesFoundInstalled returns. Listed gives a path the size and SHA-256 of its bytes, so an
// entry matches what is on disk when the test wrote the same bytes there. No install runs first,
// so file content alone decides. Ids are expected in the order of the records.
TReleaseFile Listed(const QString& path, const QByteArray& bytes)
{
    return TReleaseFile{path, bytes.size(), Sha256Hex(bytes)};
}

TRelease Record(const QString& id, const QVector<TReleaseFile>& files, const QString& extract)
{
    TRelease release;
    release.Id = id;
    release.Files = files;
    release.ExtractBase = extract;
    return release;
}

TEST_F(TFoundInstalledTest, AReleaseIsFoundWhenEveryFileItPlacesIsThereWithItsContent)
{
    File("quake/ID1/MAPS/found.bsp", "found map");
    File("quake/ID1/MAPS/found.txt", "found text");
    // Eight bytes, like the "original" its record lists, so the size agrees and the hash has to
    // tell them apart.
    File("quake/ID1/MAPS/changed.bsp", "edited!!");
    File("quake/mymod/pak0.pak", "pak");

    // The size 9 is right for found.bsp, but without a hash the content cannot be confirmed, so
    // this record is not expected.
    TRelease withoutHash = Record("no hash", {TReleaseFile{"found.bsp", 9, {}}}, "{base}/id1/maps/");
    // The folder entry has neither size nor hash and must not count against the mod; pak0.pak
    // decides.
    TRelease mod = Record("mod", {TReleaseFile{"mymod/", 0, {}}, Listed("mymod/pak0.pak", "pak")}, QString());
    mod.Type = "mod";
    const QVector<TRelease> releases = {
        Record("found", {Listed("found.bsp", "found map"), Listed("found.txt", "found text")}, "{base}/id1/maps/"),
        Record("changed", {Listed("changed.bsp", "original")}, "{base}/id1/maps/"),
        Record("partly", {Listed("found.bsp", "found map"), Listed("missing.bsp", "gone")}, "{base}/id1/maps/"),
        Record("elsewhere", {Listed("found.bsp", "found map")}, "{base}/quoth/maps/"),
        withoutHash,
        Record("no files", {}, "{base}/id1/maps/"),
        mod,
    };

    EXPECT_EQ(ReleasesFoundInstalled(releases, Quake()), (QStringList{"found", "mod"}));
}

TEST_F(TFoundInstalledTest, AReleaseWhoseFirstFileIsNotPlacedIsJudgedByTheFilesItPlaces)
{
    // The first file a record lists may be one an install leaves out, or the record may give no folder at all: what
    // it places decides.
    File("quake/id1/maps/beside.bsp", "beside");
    File("quake/id1/maps/beside.txt", "readme");
    File("quake/id1/maps/Other.BSP", "other");
    TRelease program =
        Record("program first", {Listed("setup.exe", "MZ"), Listed("beside.bsp", "beside")}, "{base}/id1/maps/");
    TRelease leftOut = Record("left out first", {Listed("extra/notes.txt", "notes"), Listed("beside.bsp", "beside")},
                              "{base}/id1/maps/");
    // The rule has no target, so extra/notes.txt is not placed and its absence from disk does not
    // matter.
    leftOut.ExtractMapping = {TExtractRule{"/extra/", std::nullopt}};
    TRelease byLayout =
        Record("by layout", {Listed("beside.txt", "readme"), Listed("beside.bsp", "beside")}, QString());
    const QVector<TRelease> releases = {
        program,
        leftOut,
        byLayout,
        Record("other case", {Listed("other.bsp", "other")}, "{base}/id1/maps/"),
        Record("first missing", {Listed("gone.bsp", "gone"), Listed("beside.bsp", "beside")}, "{base}/id1/maps/"),
    };

    // "first missing" is not expected: gone.bsp would be placed, and it is not there.
    EXPECT_EQ(ReleasesFoundInstalled(releases, Quake()),
              (QStringList{"program first", "left out first", "by layout", "other case"}));
}

}   // namespace
