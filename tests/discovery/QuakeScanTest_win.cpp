// The walk over a Windows file system: native game names, letter case as the file system keeps it, archives that
// other programs hold, folder links.
#include "DiscoveryFixtures.h"
#include "tests/support/HeldFile_win.h"

#include <QDir>

namespace {

// One tree is walked under three spellings of its folder: native separators, native with a
// trailing backslash, and Qt's slashes. The game names must be the same for each, with
// mods\deeper\still listed before mods\foo.
TEST_F(QuakeScan, NestedGameNamesUseBackslashes)
{
    File("mods/foo/maps/bar.bsp");
    Pak("mods/deeper/still/pak0.pak", {"low"});
    const QString quake = QDir::toNativeSeparators(QuakeDir());
    const TMaps expected = {{"low", "mods\\deeper\\still"}, {"bar", "mods\\foo"}};
    EXPECT_EQ(MapsOf(Walk(quake)), expected);
    EXPECT_EQ(MapsOf(Walk(quake + "\\")), expected);
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), expected) << "a folder text with '/' as Qt writes it";
}

TEST_F(QuakeScan, NamesKeepTheLetterCaseTheFileSystemKeeps)
{
    // Archive, folder and map names are matched whatever their case, yet MyMod and Loose come out
    // as they were written. ROGUE is still taken for the rogue game and shown as (rogue).
    Pak("MyMod/PAK0.PAK", {"packed"});
    Pak("MyMod/Pak1.Pak", {"second"});
    File("MyMod/MAPS/Loose.BSP");
    File("MyMod/Sub Folder/Maps/inner.bsp");
    File("ROGUE/maps/r1.bsp");
    const TMapCatalogue catalogue = Walk(QDir::toNativeSeparators(QuakeDir()));
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"packed", "MyMod"},
                                        {"second", "MyMod"},
                                        {"Loose", "MyMod"},
                                        {"inner", "MyMod\\Sub Folder"},
                                        {"r1", "(rogue)"}}));
    EXPECT_TRUE(catalogue.HasRogue());
}

TEST_F(QuakeScan, ArchiveHeldWithoutSharingIsNamedAndPassedOver)
{
    File("aaa/maps/a.bsp");
    Pak("mods/x/pak0.pak", {"x0"});
    File("mods/x/maps/x1.bsp");
    File("zzz/maps/z.bsp");
    // Lives to the end of the test, so the archive is held during the walk. With a share mode of 0
    // a further open fails while this handle is open.
    const THeldFile held(Path("mods/x/pak0.pak"), GENERIC_READ, 0);
    ASSERT_TRUE(held.IsHeld());
    const QString quake = QDir::toNativeSeparators(QuakeDir());
    const QString archive = quake + "\\mods\\x\\pak0.pak";
    TMapCatalogue catalogue;
    EXPECT_EQ(FailuresOfWalk(quake, catalogue), TFailures({{archive, "Unable to open file \"" + archive + "\""}}));
    // Losing the archive costs just its own x0: the loose x1 beside it and the folder after it are
    // still found.
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"a", "aaa"}, {"x1", "mods\\x"}, {"z", "zzz"}}));
}

TEST_F(QuakeScan, FolderLinksAreFollowedButNoFolderIsEnteredTwice)
{
    const QString outside = Outside();
    File("id1/maps/e1m1.bsp");
    Folder("mods");
    // A system that refuses to make links says nothing about the walk, so the test is then
    // skipped, not failed.
    try {
        MakeFolderLink(QuakeDir(), Path("mods/loop"));   // the Quake folder itself
        MakeFolderLink(Path("id1"), Path("mods/alias"));   // entered already as id1
        MakeFolderLink(outside, Path("mods/outside"));   // outside the tree: entered once
        MakeFolderLink(outside, Path("mods/outside2"));
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), TMaps({{"e1m1", "(id1)"}, {"o", "mods\\outside"}}));
}

}   // namespace
