// The pak reader against archives that other programs hold open, as Windows lets them.
#include "DiscoveryFixtures.h"
#include "tests/support/HeldFile_win.h"

namespace {

TEST_F(PakReader, ArchiveThatOthersHoldOpenIsReadWhenTheyShareReading)
{
    struct TCase {
        const char* Holder;
        DWORD Access;
        DWORD Sharing;
    };
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Windows checks sharing in both directions: the holder's sharing must allow reading, and the
    // reader's own open must share whatever access the holder already has. The writing rows
    // therefore fail unless the reader shares writing, and the last row fails unless it also
    // shares deletion.
    const TCase cases[] = {
        {"a reader", GENERIC_READ, FILE_SHARE_READ},
        {"a writer letting others read", GENERIC_WRITE, FILE_SHARE_READ},
        {"an engine updating it", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"a tool that may rename or delete it", GENERIC_READ | DELETE, kShareAll},
    };
    File("pak0.pak", PakArchive({"maps/e1m1.bsp", "progs.dat", "maps/e1m2.bsp"}));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Holder);
        const THeldFile held(Path("pak0.pak"), c.Access, c.Sharing);
        // A hold that failed would leave the archive free, and the checks below would pass without
        // testing anything.
        ASSERT_TRUE(held.IsHeld());
        EXPECT_EQ(ErrorOfFile(Path("pak0.pak")), NoError);
        EXPECT_EQ(MapsOfFile(Path("pak0.pak")), QStringList({"e1m1", "e1m2"}));
    }
}

TEST_F(PakReader, ArchiveHeldWithoutSharingCannotBeOpened)
{
    File("pak0.pak", PakArchive({"maps/e1m1.bsp"}));
    // Sharing 0 refuses every other open while the handle lives, so the error is the one a missing
    // archive gives.
    const THeldFile held(Path("pak0.pak"), GENERIC_READ, 0);
    ASSERT_TRUE(held.IsHeld());
    EXPECT_EQ(ErrorOfFile(Path("pak0.pak")), "Unable to open file \"" + Path("pak0.pak") + "\"");
}

}   // namespace
