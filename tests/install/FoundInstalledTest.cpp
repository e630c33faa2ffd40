// Releases found in place by their records' file hashes, whoever put them there.
#include "tests/install/InstallFixture.h"

#include "install/ReleaseInstall.h"

#include <gtest/gtest.h>

namespace {

using TFoundInstalledTest = TInstallTest;

// Puts files into the Quake folder, describes releases by hand and expects the ids of those found,
// in the order of the records. Listed takes size and hash from bytes given to it, not from the
// disk, so a record can describe content that is absent or different.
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
    // The records say id1/maps, so finding this file also takes a lookup that ignores letter case.
    File("quake/ID1/MAPS/found.bsp", "found map");
    File("quake/ID1/MAPS/found.txt", "found text");
    // Eight bytes, as many as "original" in the record, so the size cannot give the change away
    // and the hash must.
    File("quake/ID1/MAPS/changed.bsp", "edited!!");
    File("quake/mymod/pak0.pak", "pak");

    // The size 9 is right for "found map"; the release stays out for want of a hash.
    TRelease withoutHash = Record("no hash", {TReleaseFile{"found.bsp", 9, {}}}, "{base}/id1/maps/");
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

}   // namespace
