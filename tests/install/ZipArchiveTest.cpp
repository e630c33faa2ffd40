// Reading zips: the entries as libzip lists them, links told by their Unix mode, data read back in chunks.
#include "tests/install/InstallFixture.h"

#include "install/ZipArchive.h"

#include <gtest/gtest.h>

namespace {

using TZipArchiveTest = TInstallTest;

// Covers the way through an archive: open it, go over Entries(), then pass an entry's index to
// OpenEntry() and read until nothing is left. Entries keep the order in which they were put into
// the zip, which the indexes below rely on.
TEST_F(TZipArchiveTest, ListsEntriesWithTheirKindAndReadsThemInChunks)
{
    // 4 * 5000 = 20000 bytes, several times the size of the chunk used below.
    const QByteArray map = QByteArray("BSP2").repeated(5000);
    // The link's data is its target path. The last name ends in a single backslash and is added as
    // a plain file, so only the name tells that it is a folder.
    const QString path = Zip({ZipFile("maps/start.bsp", map), TZipItem{"maps/", {}, TZipItem::TKind::Folder},
                              TZipItem{"maps/link.bsp", "../../etc/passwd", TZipItem::TKind::Link},
                              ZipFile(QString::fromUtf8("lisez-moi été.txt"), "x"), ZipFile("old\\", "")});
    const TZipArchive zip(path);
    ASSERT_TRUE(zip.IsOpen()) << zip.Error().toStdString();
    EXPECT_TRUE(zip.Error().isEmpty());

    ASSERT_EQ(zip.Entries().size(), 5);
    const TZipEntry& file = zip.Entries()[0];
    EXPECT_EQ(file.Name, "maps/start.bsp");
    EXPECT_EQ(file.Size, map.size());
    EXPECT_FALSE(file.IsFolder || file.IsLink);
    EXPECT_TRUE(zip.Entries()[1].IsFolder);
    EXPECT_TRUE(zip.Entries()[2].IsLink);
    EXPECT_FALSE(zip.Entries()[2].IsFolder);
    EXPECT_EQ(zip.Entries()[3].Name, QString::fromUtf8("lisez-moi été.txt"));
    EXPECT_TRUE(zip.Entries()[4].IsFolder) << "a folder as old Windows tools wrote it";

    TZipEntryReader reader = zip.OpenEntry(0);
    ASSERT_TRUE(reader.IsOpen());
    QByteArray read;
    // 20000 is no multiple of 4093, so the data cannot end exactly on a chunk's edge: four full
    // chunks make 16372 bytes and leave 3628.
    char chunk[4093];
    // Stops at 0, the end, and at a negative count. Only the bytes actually read are appended, as
    // the last chunk is not full.
    for (qint64 got; (got = reader.Read(chunk, sizeof chunk)) > 0;)
        read.append(chunk, got);
    EXPECT_EQ(read, map);
    // Reading on after the end must keep giving 0.
    EXPECT_EQ(reader.Read(chunk, sizeof chunk), 0);
}

TEST_F(TZipArchiveTest, AFileThatIsNoZipOrIsMissingIsNamedInTheError)
{
    // Starts with the letters a real zip starts with, so a look at the first two bytes is not
    // enough to refuse it.
    File("notes.zip", "PK but not really a zip");
    for (const QString& path : {Path("notes.zip"), Path("missing.zip")}) {
        const TZipArchive zip(path);
        EXPECT_FALSE(zip.IsOpen());
        EXPECT_TRUE(zip.Error().contains(path)) << zip.Error().toStdString();
        EXPECT_TRUE(zip.Entries().isEmpty());
        // Even index 0 does not exist here; asking for it must give a closed reader.
        EXPECT_FALSE(zip.OpenEntry(0).IsOpen());
    }
}

}   // namespace
