// The pak reader on every platform: which entries are maps, damaged and foreign archives, closing.
#include "DiscoveryFixtures.h"

#include "filesystem/ReadOnlyFile.h"

#include <optional>

namespace {

TEST_F(PakReader, StoredNamesBecomeMapNames)
{
    struct TCase {
        QByteArray Stored;
        std::optional<QString> Map;   // nothing: the entry is not listed
    };
    const QByteArray fullField = "maps/" + QByteArray(47, 'x') + ".bsp";   // 56 bytes, no zero byte
    const TCase cases[] = {
        {"maps/mymap.bsp", "mymap"},
        {"maps/dm/arena.bsp", "dm/arena"},
        {"maps/a.b/c.bsp", "a.b/c"},
        {"maps/mymap.bsp.bak", "mymap.bsp"},
        {"maps/mymap.bsp2", "mymap"},
        {"maps/a.bsp/b", "a.bsp/b"},
        {"maps/a.bsp\\b", "a.bsp\\b"},
        {"maps/x\\y.bsp", "x\\y"},
        {"maps/.bsp", ""},
        {"maps/caf\xC3\xA9.bsp", QString::fromUtf8("caf\u00E9")},   // names are UTF-8, as file names are
        {fullField, QString(47, u'x')},
        {"maps/mymap.lit", std::nullopt},
        {"maps/MYMAP.BSP", std::nullopt},
        {"MAPS/mymap.bsp", std::nullopt},
        {"maps\\mymap.bsp", std::nullopt},
        {"progs/maps/mymap.bsp", std::nullopt},
        {"maps/", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored.toStdString());
        // The entry's data offset is 'AAAA': a reader that ran past the name field would show it.
        const QByteArray archive = PakHeader(12, 64) + PakEntry(c.Stored, 0x41414141, 0x41414141);
        const QStringList expected = c.Map ? QStringList{*c.Map} : QStringList();
        EXPECT_EQ(MapsOfArchive(archive), expected);
    }
}

TEST_F(PakReader, ListsInDirectoryOrderWithRepeats)
{
    const QByteArray archive =
        PakArchive({"maps/b.bsp", "progs/player.mdl", "maps/a.bsp", "maps/b.bsp", "sound/x.wav"});
    EXPECT_EQ(MapsOfArchive(archive), QStringList({"b", "a", "b"}));
}

TEST_F(PakReader, ShortOrForeignHeadersListNothing)
{
    const QByteArray wholeArchive = PakArchive({"maps/a.bsp"});
    const QByteArray headers[] = {
        QByteArray(),
        "PAC",
        "pack" + wholeArchive.mid(4),
        "PACX" + wholeArchive.mid(4),
        QByteArray("PAC\0", 4) + wholeArchive.mid(4),
        QByteArray(12, '\0'),
    };
    for (const QByteArray& bytes : headers) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(ErrorOfArchive(bytes), NoError);
        EXPECT_EQ(MapsOfArchive(bytes), QStringList());
    }
}

TEST_F(PakReader, FileEndingInsideTheHeaderIsAReadError)
{
    EXPECT_EQ(ErrorOfArchive("PACK"), "Stream read error");
    EXPECT_EQ(ErrorOfArchive(PakHeader(12, 64).first(11)), "Stream read error");
    EXPECT_EQ(ErrorOfArchive(PakHeader(12, 0)), NoError);
}

TEST_F(PakReader, DirectoryLengthCountsWholeEntriesOnly)
{
    const QByteArray entries = PakEntry("maps/first.bsp") + PakEntry("maps/second.bsp");
    EXPECT_EQ(MapsOfArchive(PakHeader(12, 0) + entries), QStringList());
    EXPECT_EQ(MapsOfArchive(PakHeader(12, 100) + entries), QStringList({"first"}));
    EXPECT_EQ(MapsOfArchive(PakHeader(12, 128) + entries), QStringList({"first", "second"}));
    // The directory may lie anywhere, after the stored data too.
    EXPECT_EQ(MapsOfArchive(PakHeader(20, 64) + "datadata" + PakEntry("maps/later.bsp")), QStringList({"later"}));
}

TEST_F(PakReader, DirectoryBeyondTheFileOffersOnlyWholeEntries)
{
    const QByteArray entries = PakEntry("maps/first.bsp") + PakEntry("maps/second.bsp");
    const QByteArray cutEntry = PakEntry("maps/cut.bsp").first(60);
    // 67,108,863 entries claimed; only what the file holds is read, and the entry cut short is not offered.
    EXPECT_EQ(MapsOfArchive(PakHeader(12, 0xFFFFFFFFu) + entries + cutEntry), QStringList({"first", "second"}));
    EXPECT_EQ(MapsOfArchive(PakHeader(12, 128) + PakEntry("maps/first.bsp") + cutEntry), QStringList({"first"}));
    EXPECT_EQ(ErrorOfArchive(PakHeader(12, 128) + PakEntry("maps/first.bsp") + cutEntry), NoError);
    // A directory that starts past the end, even at the largest offset, holds nothing.
    EXPECT_EQ(MapsOfArchive(PakHeader(1000, 64) + entries), QStringList());
    EXPECT_EQ(MapsOfArchive(PakHeader(0xFFFFFFFFu, 0xFFFFFFFFu) + entries), QStringList());
}

TEST_F(PakReader, EveryEntryWithItsWholeNameAndPlace)
{
    const QByteArray fullField(56, 'x');   // no zero byte: the name is the whole field
    File("pak0.pak", PakHeader(12, 3 * 64) + PakEntry("demos/intro.dem", 1000, 2000) +
                         PakEntry("maps/e1m1.bsp", 12, 34) + PakEntry(fullField, 0xFFFFFFFFu, 7));
    TReadOnlyFile archive;
    ASSERT_TRUE(archive.Open(Path("pak0.pak")));
    QStringList entries;
    ListPakEntries(archive, [&entries](const TPakEntry& entry) {
        entries << entry.Name.toString() + u' ' + QString::number(entry.Offset) + u' ' + QString::number(entry.Size);
    });
    EXPECT_EQ(entries,
              QStringList({"demos/intro.dem 1000 2000", "maps/e1m1.bsp 12 34", QString(56, u'x') + " 4294967295 7"}));
}

TEST_F(PakReader, ArchiveIsClosedOnEveryPath)
{
    const QByteArray archives[] = {PakArchive({"maps/a.bsp"}), "PACK", "pack", QByteArray()};
    for (const QByteArray& bytes : archives) {
        SCOPED_TRACE(bytes.left(12).toHex().toStdString());
        File("pak0.pak", bytes);   // before counting: a process's first write may open handles the system keeps
        const int before = OpenHandleCount();
        ErrorOfFile(Path("pak0.pak"));
        EXPECT_EQ(OpenHandleCount(), before);
    }
    // A callback that throws leaves through the reader too.
    File("pak0.pak", PakArchive({"maps/a.bsp"}));
    const int before = OpenHandleCount();
    EXPECT_THROW(ScanPakFile(FDir.filePath("pak0.pak"), [](const TPakMap&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_EQ(OpenHandleCount(), before);
}

TEST_F(PakReader, MissingArchiveNamesItsPath)
{
    const QString path = Path("no such.pak");
    EXPECT_EQ(ErrorOfFile(path), "Unable to open file \"" + path + "\"");
    // A zero character must not cut the path short, to an archive that exists.
    File("pak0.pak", PakArchive({"maps/a.bsp"}));
    const QString error = ErrorOfFile(Path("pak0.pak") + QChar(u'\0') + "x");
    EXPECT_TRUE(error.startsWith("Unable to open file \"")) << error.toStdString();
}

}   // namespace
