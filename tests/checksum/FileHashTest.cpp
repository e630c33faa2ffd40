// Checksums by the system's cryptographic library, against Qt's portable ones, across chunk boundaries.
#include "tests/support/TemporaryFolderTest.h"

#include "checksum/FileHash.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using TFileHashTest = TTemporaryFolderTest;

// Checks FileChecksum on real files in a temporary folder, first against the known digests of
// "abc", then against QCryptographicHash for generated contents of many sizes. An empty string
// stands for no checksum, both for a missing file and for a cancelled read.
TEST_F(TFileHashTest, MatchesTheKnownChecksumsAtEverySize)
{
    EXPECT_EQ(FileChecksum(Path("missing"), TChecksumKind::Sha256), "");
    File("abc", "abc");
    EXPECT_EQ(FileChecksum(Path("abc"), TChecksumKind::Sha256),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(FileChecksum(Path("abc"), TChecksumKind::Md5), "900150983cd24fb0d6963f7d28e17f72");

    // Around the 64-byte block and the 256 KiB chunk the file is read in.
    for (const qsizetype size : {0, 1, 55, 56, 63, 64, 65, (256 << 10) - 1, 256 << 10, (256 << 10) + 65, 3 << 20}) {
        // 55 bytes are the most that fit one block with the padding byte and the 8-byte length, 55
        // + 1 + 8 = 64; 56 need a second block.
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        // The shift moves the pattern on by one every 256 bytes, so neighbouring stretches differ:
        // byte 0 is 0, byte 256 is 1.
        for (qsizetype k = 0; k < size; ++k)
            bytes[k] = char(k * 7 + (k >> 8));
        File("data", bytes);
        EXPECT_EQ(FileChecksum(Path("data"), TChecksumKind::Sha256),
                  QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(FileChecksum(Path("data"), TChecksumKind::Md5),
                  QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }
}

TEST_F(TFileHashTest, ACancelGivesNoChecksum)
{
    File("data", QByteArray(3 << 20, 'x'));
    // Set before the call, so the outcome does not depend on timing.
    const std::atomic<bool> cancelled = true;
    EXPECT_EQ(FileChecksum(Path("data"), TChecksumKind::Sha256, &cancelled), "");
}

}   // namespace
