// The walk over the Quake folder on every platform: order, names, expansions, errors.
#include "DiscoveryFixtures.h"

#include "filesystem/FileSystem.h"

namespace {

// A game name below the Quake folder, written with '/' here and with the platform's separator by the walk.
QString Nested(QString game)
{
    // The parameter is a copy, so the replacement leaves the caller's text alone. With '\\' as
    // separator, "mods/foo" becomes "mods\\foo".
    return game.replace(u'/', PathSeparator());
}

// A tree that shows the walk order and the name rules.
class QuakeScanTree : public QuakeScan {
protected:
    void SetUp() override
    {
        Pak("ID1/PAK0.PAK", {"e1m1", "start"});
        Pak("ID1/pak1.pak", {"e1m2"});
        File("ID1/maps/START.BSP");
        File("ID1/maps/x.y.bsp");
        File("ID1/maps/.bsp");
        File("ID1/maps/E1M1.bsp");
        File("ID1/maps/readme.txt");
        // A folder whose name ends in .bsp is listed like a file, as "z".
        Folder("ID1/maps/z.bsp");
        // This makes ID1/maps a game folder of its own, with inner as its map.
        File("ID1/maps/maps/inner.bsp");
        File("Rogue/maps/r1.bsp");
        File("mods/foo/maps/bar.bsp");
        File("mods/hipnotic/maps/h.bsp");
        // Archives are read by number up to the first one missing: without pak3.pak, g4 never
        // appears in the expected list. In the same way nopak0 gives nothing, as its numbering
        // lacks pak0.pak.
        Pak("gap/pak0.pak", {"g0"});
        Pak("gap/pak1.pak", {"g1"});
        Pak("gap/pak2.pak", {"g2"});
        Pak("gap/pak4.pak", {"g4"});
        Pak("nopak0/pak1.pak", {"n1"});
        // A folder in the place of pak0.pak ends the numbering too, so f1 is not expected.
        Folder("folderpak/pak0.pak");
        Pak("folderpak/pak1.pak", {"f1"});
        File("filemaps/maps", "not a folder");
        Folder(".hidden/maps");
        File(".hidden/maps/secret.bsp");
    }

    // Within a game the archives come first, then the loose maps by name, then the sub-folders.
    // Thus e1m1 from PAK0.PAK and the loose E1M1 both stay, as do the two start maps. Only a
    // top-level ID1 or Rogue gets its bracketed name; the nested ID1/maps keeps its case and its
    // path.
    const TMaps kExpected = {
        {"secret", ".hidden"},
        {"g0", "gap"},
        {"g1", "gap"},
        {"g2", "gap"},
        {"e1m1", "(id1)"},
        {"(start)", "(id1)"},
        {"e1m2", "(id1)"},
        {"", "(id1)"},
        {"E1M1", "(id1)"},
        {"(start)", "(id1)"},
        {"x.y", "(id1)"},
        {"z", "(id1)"},
        {"inner", Nested("ID1/maps")},
        {"bar", Nested("mods/foo")},
        {"h", Nested("mods/hipnotic")},
        {"r1", "(rogue)"},
    };
};

TEST_F(QuakeScanTree, WalksDepthFirstInListingOrder)
{
    const TMapCatalogue catalogue = Walk(QuakeDir());
    EXPECT_EQ(MapsOf(catalogue), kExpected);
    EXPECT_TRUE(catalogue.HasRogue());
    EXPECT_FALSE(catalogue.HasHipnotic());   // mods/hipnotic is not the expansion
}

TEST_F(QuakeScanTree, FolderTextEndingInSeparatorGivesTheSameNames)
{
    EXPECT_EQ(MapsOf(Walk(QuakeDir() + PathSeparator())), kExpected);
}

TEST_F(QuakeScanTree, FolderTextNamingId1ExaminesOnlyItsSubFolders)
{
    // Game names are relative to the folder given, so inner belongs to "maps" here, not to
    // "ID1/maps". The archives and loose maps directly in ID1 have no game name below that folder
    // and are left out.
    EXPECT_EQ(MapsOf(Walk(Path("ID1"))), TMaps({{"inner", "maps"}}));
}

TEST_F(QuakeScan, FoldersAreWalkedByNameWithAToZRaised)
{
    // Names alike in their first eight bytes, a name that begins another, and "_" that sorts after the letters.
    const QStringList walkOrder{"a", "ab", "AB_", "LONGNAME_A", "longname_b", "zz", "_x"};
    // Creating the folders in reverse keeps a file system that lists by creation from giving the
    // right order by chance. "_" (0x5F) lies between "Z" (0x5A) and "a" (0x61), so comparing in
    // lower case would put _x first. The LONGNAME pair differs only at the tenth character.
    for (auto game = walkOrder.crbegin(); game != walkOrder.crend(); ++game)
        File(*game + "/maps/m.bsp");
    TMaps expected;
    for (const QString& game : walkOrder)
        expected.push_back({"m", game});
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), expected);
}

TEST_F(QuakeScan, ExpansionFlagsComeFromTopLevelFoldersAlone)
{
    // The folder is empty, so the flag depends on its name alone and not on any map found in it.
    Folder("HIPNOTIC");
    Folder("mods/rogue");
    const TMapCatalogue catalogue = Walk(QuakeDir());
    EXPECT_TRUE(catalogue.HasHipnotic());
    EXPECT_FALSE(catalogue.HasRogue());
    EXPECT_TRUE(catalogue.Maps().empty());
}

TEST_F(QuakeScan, AnInstallsStagingFoldersAtTheTopAreNoGames)
{
    // What a crash in the middle of an install could leave: a release's game folder waiting to move in.
    File(".ostryx-staging-0123456789abcdef/mod/maps/start.bsp");
    File(".ostryx-staging-/maps/a.bsp");
    File(".ostryx-staging/maps/b.bsp");   // not the launcher's name
    File("mods/.ostryx-staging-x/maps/c.bsp");   // only the top holds staging folders
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), TMaps({{"b", ".ostryx-staging"}, {"c", Nested("mods/.ostryx-staging-x")}}));
}

TEST_F(QuakeScan, FolderTextThatNamesNoFolderFindsNothing)
{
    File("id1/maps/e1m1.bsp");
    const QString texts[] = {Path("missing"), Path("id1/maps/e1m1.bsp"), QString(),
                             QuakeDir() + QChar(u'\0') + "x"};   // a zero character must not cut the path short
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const TMapCatalogue catalogue = Walk(text);
        EXPECT_TRUE(catalogue.Maps().empty());
        EXPECT_FALSE(catalogue.HasHipnotic() || catalogue.HasRogue());
    }
}

TEST_F(QuakeScan, UnreadableArchivesArePassedOverAndTheWalkGoesOn)
{
    Pak("hipnotic/pak0.pak", {"hip1"});
    // Four of the header's twelve bytes make the read fail. Unlike a missing archive, a failed one
    // does not end the numbering: pak1.pak and the loose maps beside it are still expected.
    File("mods/broken/pak0.pak", "PACK");
    Pak("mods/broken/pak1.pak", {"b1"});
    File("mods/broken/maps/after.bsp");
    File("mods/cut/pak0.pak", PakHeader(12, 64).first(11));
    File("mods/later/maps/later.bsp");
    Folder("rogue");
    TMapCatalogue catalogue;
    // The walk appends to the catalogue it is given, so this map must still come first afterwards.
    catalogue.AddMap("earlier", "kept");
    const int handlesBefore = OpenHandleCount();
    const QString mods = QuakeDir() + PathSeparator() + "mods" + PathSeparator();
    // Each failure pairs the archive's full path with the error text, in the order of the walk.
    EXPECT_EQ(FailuresOfWalk(QuakeDir(), catalogue), TFailures({{mods + Nested("broken/pak0.pak"), "Stream read error"},
                                                                {mods + Nested("cut/pak0.pak"), "Stream read error"}}));
    EXPECT_EQ(OpenHandleCount(), handlesBefore);   // the failed archives are closed again
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"kept", "earlier"},
                                        {"hip1", "(hipnotic)"},
                                        {"b1", Nested("mods/broken")},
                                        {"after", Nested("mods/broken")},
                                        {"later", Nested("mods/later")}}));
    EXPECT_TRUE(catalogue.HasHipnotic());
    EXPECT_TRUE(catalogue.HasRogue());
}

TEST_F(QuakeScan, ArchiveMapNamesAreReadAsUtf8)
{
    struct TCase {
        QByteArray Stored;
        QString Map;
    };
    const TCase cases[] = {
        {"e1m1", "e1m1"},
        {"\xC3\xA4pfel", QString::fromUtf8("\u00E4pfel")},
        {"\xF0\x9F\x97\xBA", QString::fromUtf8("\U0001F5FA")},   // four bytes, two UTF-16 units
        {"caf\xE9", QString::fromUtf8("caf\uFFFD")},   // a lone Latin-1 byte is no UTF-8
        {"\xC3", QString::fromUtf8("\uFFFD")},   // a character cut short
        {"\xE9t\xE9", QString::fromUtf8("\uFFFDt\uFFFD")},
    };
    QList<QByteArray> stored;
    TMaps expected;
    for (const TCase& c : cases) {
        stored.push_back(c.Stored);
        // An archive's maps keep their stored order, so the expected list can be built alongside
        // the names.
        expected.push_back({c.Map, "(id1)"});
    }
    Pak("id1/pak0.pak", stored);
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), expected);
}

TEST_F(QuakeScan, QuakeInjectorIsAFileOfThatNameInAnyCase)
{
    EXPECT_FALSE(QuakeInjectorPresent(FDir.path()));
    MakeFolders(Path("quakeinjector.jar"));
    EXPECT_FALSE(QuakeInjectorPresent(FDir.path()));
    // A second folder is needed because the first already holds a folder named quakeinjector.jar,
    // which would clash with this file where names ignore case.
    QTemporaryDir other;
    WriteFileBytes(other.filePath("QuakeInjector.JAR"), "jar");
    EXPECT_TRUE(QuakeInjectorPresent(other.path()));
    EXPECT_TRUE(QuakeInjectorPresent(other.path() + PathSeparator()));
    EXPECT_FALSE(QuakeInjectorPresent(other.filePath("missing")));
}

}   // namespace
