// The walk over POSIX file systems: names that differ only in letter case, symbolic links, permission bits.
#include "DiscoveryFixtures.h"

#include <QFile>

#include <dirent.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

TEST_F(QuakeScan, NamesDifferingOnlyInCasePreferTheExactSpellingElseTheFirstListed)
{
    Pak("a/pak0.pak", {"exact"});
    Pak("a/PAK0.PAK", {"upper"});
    Pak("a/Pak1.pak", {"second"});
    File("b/Maps/two.bsp");
    File("b/MAPS/one.bsp");
    Folder("b/maps.bsp");   // only inside a maps folder is this a map
    // Folders equal but for case are both walked, in upper-case-first order.
    File("c/LONGNAME_A/maps/upper.bsp");
    File("c/longname_a/maps/lower.bsp");
    EXPECT_EQ(
        MapsOf(Walk(QuakeDir())),
        TMaps({{"exact", "a"}, {"second", "a"}, {"one", "b"}, {"upper", "c/LONGNAME_A"}, {"lower", "c/longname_a"}}));
}

TEST_F(QuakeScan, LinksAreFollowedButNoFolderIsEnteredTwice)
{
    const QString outside = Outside();
    File("id1/maps/e1m1.bsp");
    Folder("mods");
    MakeLink(Path("id1"), Path("mods/alias"));   // entered already as id1
    MakeLink("..", Path("mods/loop"));   // the Quake folder itself
    MakeLink(".", Path("mods/self"));
    MakeLink(outside, Path("mods/outside"));   // outside the tree: entered once
    MakeLink(outside, Path("mods/outside2"));
    Folder("zdeep/a");
    MakeLink("../../zdeep", Path("zdeep/a/up"));
    MakeLink("nowhere", Path("dangling"));
    MakeLink(Path("id1/maps"), Path("viamaps"));   // id1/maps was entered as a game folder
    EXPECT_EQ(MapsOf(Walk(QuakeDir())), TMaps({{"e1m1", "(id1)"}, {"o", "mods/outside"}}));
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
        QFile::setPermissions(QuakeDir(),
                              QFile::permissions(QuakeDir()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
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

TEST_F(QuakeScanPermissions, ArchiveThatCannotBeOpenedIsNamedAndPassedOver)
{
    File("aaa/maps/a.bsp");
    Pak("mods/x/pak0.pak", {"x0"});
    File("mods/x/maps/x1.bsp");
    File("zzz/maps/z.bsp");
    Lock("mods/x/pak0.pak");
    const TReadAsOrdinaryUser reader;
    if (QFile(Path("mods/x/pak0.pak")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this process reads files whatever their permissions say";
    TMapCatalogue catalogue;
    const QString archive = QuakeDir() + "//mods/x/pak0.pak";
    EXPECT_EQ(FailuresOfWalk(QuakeDir() + "/", catalogue),
              TFailures({{archive, "Unable to open file \"" + archive + "\""}}));
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"a", "aaa"}, {"x1", "mods/x"}, {"z", "zzz"}}));
}

}   // namespace
