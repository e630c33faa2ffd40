// Quake folders built to hurt the walk: huge archives, huge claims, huge folders and trees deeper than any path.
// The fixtures are made with raw POSIX calls: Qt would be too slow for them, or could not reach them by path.

#include "DiscoveryFixtures.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TMaps = std::vector<std::pair<QString, QString>>;

int Checked(int result, const std::string& what)
{
    if (result < 0)
        throw std::runtime_error(what + ": " + std::strerror(errno));
    return result;
}

// An open descriptor, closed when the object goes.
class TDescriptor {
public:
    explicit TDescriptor(int descriptor) : FDescriptor(descriptor) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() { ::close(FDescriptor); }
    int Get() const { return FDescriptor; }

private:
    int FDescriptor;
};

int OpenFolderAt(int parent, const char* name)
{
    return Checked(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC), std::string("open folder ") + name);
}

void MakeEmptyFileAt(int folder, const char* name)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    ::close(Checked(::openat(folder, name, flags, 0644), std::string("create ") + name));
}

void WriteAt(int file, const QByteArray& bytes, off_t offset)
{
    if (::pwrite(file, bytes.constData(), std::size_t(bytes.size()), offset) != bytes.size())
        throw std::runtime_error(std::string("write fixture archive: ") + std::strerror(errno));
}

// Removes name below the open folder parent, everything inside first. Works relative to open folders, so no
// path is ever spelled out in full and depth does not matter.
void RemoveTreeAt(int parent, const std::string& name)
{
    if (::unlinkat(parent, name.c_str(), 0) == 0)
        return;
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR* stream = ::fdopendir(folder);
    if (!stream) {
        ::close(folder);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            names.emplace_back(entryName);
    }
    for (const std::string& inner : names)
        RemoveTreeAt(::dirfd(stream), inner);
    ::closedir(stream);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// The rchar line of /proc/self/io: every byte this process has had from read calls, files and pipes alike.
qint64 BytesReadByThisProcess()
{
    const TDescriptor io(Checked(::open("/proc/self/io", O_RDONLY | O_CLOEXEC), "open /proc/self/io"));
    char text[512] = {};
    Checked(int(::read(io.Get(), text, sizeof text - 1)), "read /proc/self/io");
    long long rchar = -1;
    if (std::sscanf(text, "rchar: %lld", &rchar) != 1)
        throw std::runtime_error("no rchar line in /proc/self/io");
    return rchar;
}

qint64 PeakResidentBytes()
{
    rusage usage{};
    Checked(::getrusage(RUSAGE_SELF, &usage), "getrusage");
    return qint64(usage.ru_maxrss) * 1024;
}

class HostileTree : public TTemporaryFolderTest {
protected:
    QString QuakeDir() const { return FDir.path(); }

    // The temporary folder's own removal works by full paths: it would leave a tree deeper than the path limit
    // behind, and takes its time over 100,000 files.
    void TearDown() override { RemoveTreeAt(AT_FDCWD, QFile::encodeName(QuakeDir()).toStdString()); }

    TMapCatalogue Walk() const
    {
        TMapCatalogue catalogue;
        EXPECT_TRUE(WalkQuakeFolder(QuakeDir(), catalogue).empty());
        return catalogue;
    }
};

TEST_F(HostileTree, HugeArchiveIsReadOnlyAtItsHeaderAndDirectory)
{
    // 400 MiB with the directory at the very end; sparse, so the stored data costs no disk.
    constexpr qint64 kArchiveSize = qint64(400) << 20;
    const QByteArray directory = PakEntry("maps/e1m1.bsp") + PakEntry("progs/player.mdl") + PakEntry("maps/end.bsp");
    const qint64 directoryOffset = kArchiveSize - directory.size();
    const QString path = Path("pak0.pak");
    {
        const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
        const TDescriptor archive(Checked(::open(QFile::encodeName(path).constData(), flags, 0644), "create archive"));
        Checked(::ftruncate(archive.Get(), off_t(kArchiveSize)), "size archive");
        WriteAt(archive.Get(), PakHeader(quint32(directoryOffset), quint32(directory.size())), 0);
        WriteAt(archive.Get(), directory, off_t(directoryOffset));
    }

    QStringList maps;
    const qint64 readBefore = BytesReadByThisProcess();
    ScanPakFile(path, [&maps](const TPakMap& map) { maps.push_back(map.Name.toString()); });
    const qint64 read = BytesReadByThisProcess() - readBefore;

    EXPECT_EQ(maps, QStringList({"e1m1", "end"}));
    EXPECT_LT(read, qint64(1) << 20) << "of an archive of " << kArchiveSize << " bytes";
}

TEST_F(HostileTree, HugeClaimedDirectoryIsNotAllocated)
{
    // 67,108,863 entries claimed right after the header of a sparse 400 MiB file: two real ones, then zeros.
    File("id1/pak0.pak", PakHeader(12, 0xFFFFFFFFu) + PakEntry("maps/e1m1.bsp") + PakEntry("maps/e1m2.bsp"));
    ASSERT_EQ(::truncate(QFile::encodeName(Path("id1/pak0.pak")).constData(), off_t(400) << 20), 0);
    File("id1/maps/loose.bsp");
    const qint64 peakBefore = PeakResidentBytes();
    const TMapCatalogue catalogue = Walk();
    // Reading by the claim, or by what the file holds, would take hundreds of MiB.
    EXPECT_LT(PeakResidentBytes() - peakBefore, qint64(64) << 20);
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"e1m1", "(id1)"}, {"e1m2", "(id1)"}, {"loose", "(id1)"}}));
}

// Pipes, one of them behind a link, keep their numbers: the archive after them is read. The second pipe has a
// writer that never writes, so a read of it would fail and show as an unreadable archive.
TEST_F(HostileTree, APipeNamedLikeAnArchiveListsNothingAndDoesNotHold)
{
    File("id1/maps/e1m1.bsp");
    MakeFolders(Path("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe/pak0.pak")).constData(), 0644), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe/quiet")).constData(), 0644), 0);
    const TDescriptor writer(
        Checked(::open(QFile::encodeName(Path("pipe/quiet")).constData(), O_RDWR | O_CLOEXEC), "open the pipe"));
    MakeLink(Path("pipe/quiet"), Path("pipe/pak1.pak"));
    File("pipe/pak2.pak", PakArchive({"maps/p2.bsp"}));
    File("pipe/maps/m.bsp");
    EXPECT_EQ(MapsOf(Walk()), TMaps({{"e1m1", "(id1)"}, {"p2", "pipe"}, {"m", "pipe"}}));
}

TEST_F(HostileTree, HundredThousandMapsInOneFolderAreAllListed)
{
    constexpr int kMapCount = 100'000;
    MakeFolders(Path("id1/maps"));
    std::vector<QString> expected;
    expected.reserve(kMapCount);
    {
        const TDescriptor maps(OpenFolderAt(AT_FDCWD, QFile::encodeName(Path("id1/maps")).constData()));
        for (int number = 0; number < kMapCount; ++number) {
            char name[32];
            const int mapLength = std::snprintf(name, sizeof name, "m%d.bsp", number) - 4;
            MakeEmptyFileAt(maps.Get(), name);
            expected.push_back(QString::fromLatin1(name, mapLength));
        }
    }
    // The names differ only in digits, so listing order is plain byte order.
    std::sort(expected.begin(), expected.end());

    const TMapCatalogue catalogue = Walk();
    std::vector<QString> found;
    found.reserve(catalogue.Maps().size());
    for (const TMapInfo info : catalogue.Maps())
        found.push_back(info.Map.toString());
    EXPECT_TRUE(found == expected) << found.size() << " maps listed of " << kMapCount;
    const auto isOtherGame = [](const TMapInfo& info) { return info.Game != u"(id1)"; };
    EXPECT_EQ(std::count_if(catalogue.Maps().begin(), catalogue.Maps().end(), isOtherGame), 0);
}

// A chain of folders whose full path is far longer than PATH_MAX (4096), with a maps folder at the bottom.
class HostileDeepTree : public HostileTree {
protected:
    static constexpr int kLevels = 300;
    static constexpr const char* kLevelName = "twenty_letters_long_";   // 20 characters

    void SetUp() override
    {
        static_assert(kLevels * 21 > 4096);
        const TDescriptor quake(OpenFolderAt(AT_FDCWD, QFile::encodeName(QuakeDir()).constData()));
        Checked(::mkdirat(quake.Get(), "deep", 0755), "make deep");
        int level = OpenFolderAt(quake.Get(), "deep");
        for (int i = 0; i < kLevels; ++i) {
            const TDescriptor above(level);
            Checked(::mkdirat(above.Get(), kLevelName, 0755), "make level");
            level = OpenFolderAt(above.Get(), kLevelName);
        }
        const TDescriptor bottom(level);
        Checked(::mkdirat(bottom.Get(), "maps", 0755), "make maps");
        const TDescriptor maps(OpenFolderAt(bottom.Get(), "maps"));
        MakeEmptyFileAt(maps.Get(), "bottom.bsp");
    }

    // The game name of the bottom folder: its path relative to the Quake folder.
    static QString BottomGame()
    {
        QString game = "deep";
        for (int i = 0; i < kLevels; ++i)
            game += QStringLiteral("/") + kLevelName;
        return game;
    }
};

TEST_F(HostileDeepTree, MapDeeperThanThePathLimitIsFoundAndTheWalkGoesOn)
{
    File("id1/maps/e1m1.bsp");
    File("zzz/maps/after.bsp");
    const TMapCatalogue catalogue = Walk();
    EXPECT_EQ(MapsOf(catalogue), TMaps({{"bottom", BottomGame()}, {"e1m1", "(id1)"}, {"after", "zzz"}}));
}

}   // namespace
