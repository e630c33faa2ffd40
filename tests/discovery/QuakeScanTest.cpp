#include "discovery/QuakeScan.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ranges>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

using TMaps = std::vector<std::pair<QString, QString>>;

class QuakeScan : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }
    QString QuakeDir() const { return FDir.path(); }
    void Folder(const QString& relative) { MakeFolders(Path(relative)); }
    void File(const QString& relative, const QByteArray& bytes = QByteArray())
    {
        MakeFolders(QFileInfo(Path(relative)).path());
        WriteBytes(Path(relative), bytes);
    }
    void Pak(const QString& relative, const QList<QByteArray>& mapNames)
    {
        QList<QByteArray> names;
        for (const QByteArray& map : mapNames)
            names.push_back("maps/" + map + ".bsp");
        File(relative, PakArchive(names));
    }

    static TMapCatalogue Walk(const QString& quakeDir)
    {
        TMapCatalogue catalogue;
        WalkQuakeFolder(quakeDir, catalogue);
        return catalogue;
    }

    QTemporaryDir FDir;
};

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
        Folder("ID1/maps/z.bsp");
        File("ID1/maps/maps/inner.bsp");
        File("Rogue/maps/r1.bsp");
        File("mods/foo/maps/bar.bsp");
        File("mods/hipnotic/maps/h.bsp");
        Pak("gap/pak0.pak", {"g0"});
        Pak("gap/pak1.pak", {"g1"});
        Pak("gap/pak2.pak", {"g2"});
        Pak("gap/pak4.pak", {"g4"});
        Pak("nopak0/pak1.pak", {"n1"});
        Folder("folderpak/pak0.pak");
        Pak("folderpak/pak1.pak", {"f1"});
        File("filemaps/maps", "not a folder");
        Folder(".hidden/maps");
        File(".hidden/maps/secret.bsp");
    }

    static inline const TMaps kExpected = {
        {"secret", ".hidden"},
        {"g0", "gap"}, {"g1", "gap"}, {"g2", "gap"},
        {"e1m1", "(id1)"}, {"(start)", "(id1)"}, {"e1m2", "(id1)"},
        {"", "(id1)"}, {"E1M1", "(id1)"}, {"(start)", "(id1)"}, {"x.y", "(id1)"}, {"z", "(id1)"},
        {"inner", "ID1/maps"},
        {"bar", "mods/foo"}, {"h", "mods/hipnotic"},
        {"r1", "(rogue)"},
    };
};

TEST_F(QuakeScanTree, WalksDepthFirstInListingOrder)
{
    const TMapCatalogue catalogue = Walk(QuakeDir());
    EXPECT_EQ(MapsOf(catalogue), kExpected);
    EXPECT_TRUE(catalogue.FHasRogue);
    EXPECT_FALSE(catalogue.FHasHipnotic);  // mods/hipnotic is not the expansion
}

TEST_F(QuakeScanTree, FolderTextEndingInSeparatorGivesTheSameNames)
{
    EXPECT_EQ(MapsOf(Walk(QuakeDir() + "/")), kExpected);
}

TEST_F(QuakeScanTree, FolderTextNamingId1ExaminesOnlyItsSubFolders)
{
    EXPECT_EQ(MapsOf(Walk(Path("ID1"))), TMaps({{"inner", "maps"}}));
}

TEST_F(QuakeScan, FoldersAreWalkedByNameWithAToZRaisedTiesByExactSpelling)
{
    // Names alike in their first eight bytes, a name that begins another, and "_" that sorts after the letters.
    const QStringList walkOrder{"a", "ab", "AB_", "LONGNAME_A", "longname_a", "longname_b", "zz", "_x"};
    for (const QString& game : walkOrder | std::views::reverse)
        File(game + "/maps/m.bsp");
    TMaps expected;
    for (const QString& game : walkOrder)
        expected.push_back({"m", game});
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), expected);
}

TEST_F(QuakeScan, NamesDifferingOnlyInCasePreferTheExactSpellingElseTheFirstListed)
{
    Pak("a/pak0.pak", {"exact"});
    Pak("a/PAK0.PAK", {"upper"});
    Pak("a/Pak1.pak", {"second"});
    File("b/Maps/two.bsp");
    File("b/MAPS/one.bsp");
    Folder("b/maps.bsp");  // only inside a maps folder is this a map
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), TMaps({{"exact", "a"}, {"second", "a"}, {"one", "b"}}));
}

TEST_F(QuakeScan, ExpansionFlagsComeFromTopLevelFoldersAlone)
{
    Folder("HIPNOTIC");
    Folder("mods/rogue");
    const TMapCatalogue catalogue = Walk(QuakeDir());
    EXPECT_TRUE(catalogue.FHasHipnotic);
    EXPECT_FALSE(catalogue.FHasRogue);
    EXPECT_TRUE(catalogue.FMaps.empty());
}

TEST_F(QuakeScan, LinksAreFollowedButNoFolderIsEnteredTwice)
{
    QTemporaryDir elsewhere;
    MakeFolders(elsewhere.filePath("maps"));
    WriteBytes(elsewhere.filePath("maps/o.bsp"), QByteArray());
    File("id1/maps/e1m1.bsp");
    Folder("mods");
    MakeLink(Path("id1"), Path("mods/alias"));        // entered already as id1
    MakeLink("..", Path("mods/loop"));                 // the Quake folder itself
    MakeLink(".", Path("mods/self"));
    MakeLink(elsewhere.path(), Path("mods/outside"));  // outside the tree: entered once
    MakeLink(elsewhere.path(), Path("mods/outside2"));
    Folder("zdeep/a");
    MakeLink("../../zdeep", Path("zdeep/a/up"));
    MakeLink("nowhere", Path("dangling"));
    MakeLink(Path("id1/maps"), Path("viamaps"));       // id1/maps was entered as a game folder
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), TMaps({{"e1m1", "(id1)"}, {"o", "mods/outside"}}));
}

TEST_F(QuakeScan, BrokenArchiveEndsTheWalkKeepingWhatCameBefore)
{
    Pak("hipnotic/pak0.pak", {"hip1"});
    File("mods/broken/pak0.pak", "PACK");
    File("mods/broken/maps/after.bsp");
    File("mods/later/maps/later.bsp");
    Folder("rogue");
    TMapCatalogue catalogue;
    catalogue.AddMap("earlier", "kept");
    const int descriptorsBefore = OpenDescriptorCount();
    try {
        WalkQuakeFolder(QuakeDir(), catalogue);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Stream read error");
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);  // the folders open on the way down are closed again
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"kept", "earlier"}, {"hip1", "(hipnotic)"}}));
    EXPECT_TRUE(catalogue.FHasHipnotic);
    EXPECT_FALSE(catalogue.FHasRogue);
}

// As root, permission bits do not stop reading. Dropping this thread's file-system user and group ids to an
// ordinary user's takes away the capabilities that override them until they are set back.
class TReadAsOrdinaryUser {
public:
    TReadAsOrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        FOldGroup = ::setfsgid(kNobody);
        FOldUser = ::setfsuid(kNobody);
    }
    ~TReadAsOrdinaryUser()
    {
        if (FOldUser >= 0) {
            ::setfsuid(uid_t(FOldUser));
            ::setfsgid(gid_t(FOldGroup));
        }
    }

private:
    static constexpr unsigned kNobody = 65534;
    int FOldUser = -1;
    int FOldGroup = -1;
};

bool CanList(const QString& path)
{
    DIR* folder = ::opendir(QFile::encodeName(path).constData());
    if (folder)
        ::closedir(folder);
    return folder != nullptr;
}

class QuakeScanPermissions : public QuakeScan {
protected:
    void SetUp() override
    {
        // The whole fixture must stay readable for the ordinary user.
        QFile::setPermissions(QuakeDir(), QFile::permissions(QuakeDir()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    void TearDown() override
    {
        for (const QString& locked : FLocked)
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void Lock(const QString& relative)
    {
        FLocked.push_back(Path(relative));
        QFile::setPermissions(Path(relative), QFileDevice::Permissions());
    }

    QStringList FLocked;
};

TEST_F(QuakeScanPermissions, FolderThatCannotBeListedCountsAsEmpty)
{
    File("aaa/maps/a.bsp");
    File("locked/maps/l.bsp");
    Pak("locked/pak0.pak", {"l0"});
    File("zzz/maps/z.bsp");
    Lock("locked");
    const TReadAsOrdinaryUser reader;
    if (!CanList(QuakeDir()) || CanList(Path("locked")))
        GTEST_SKIP() << "this process reads folders whatever their permissions say";
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), TMaps({{"a", "aaa"}, {"z", "zzz"}}));
}

TEST_F(QuakeScanPermissions, ArchiveThatCannotBeOpenedEndsTheWalkNamingIt)
{
    File("aaa/maps/a.bsp");
    Pak("mods/x/pak0.pak", {"x0"});
    File("zzz/maps/z.bsp");
    Lock("mods/x/pak0.pak");
    const TReadAsOrdinaryUser reader;
    if (QFile(Path("mods/x/pak0.pak")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this process reads files whatever their permissions say";
    TMapCatalogue catalogue;
    try {
        WalkQuakeFolder(QuakeDir() + "/", catalogue);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Unable to open file \"" + QuakeDir() + "//mods/x/pak0.pak\"");
    }
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"a", "aaa"}}));
}

} // namespace
