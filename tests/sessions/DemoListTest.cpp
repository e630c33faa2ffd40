// Demos loose in the game folder and stored in its numbered pak archives, each with the map its start names, read
// from its first page and further while its messages run on, at most its first 64 KiB.
#include "SessionsFixture.h"

#include "sessions/DemoMap.h"

namespace {

// Turns each listed demo into one line of text, so that a whole list, its order included, is
// checked by a single comparison.
class Demos : public Sessions {
protected:
    // Each demo as "<name> <map> <path below the temporary folder>", with "[pak]" for an archived one.
    QStringList ListedDemos(const QString& game) const
    {
        QStringList listed;
        // A demo whose map was not found shows "-" and so still counts as listed. For an archived
        // demo the path is that of the pak, and the name keeps its folder inside it, as in
        // "demos/intro start quake/id1/pak0.pak [pak]".
        for (const TDemo& demo : ListDemos(QuakeDir(), game))
            listed << demo.Name + u' ' + (demo.Map.isEmpty() ? QStringLiteral("-") : demo.Map) + u' ' +
                          Relative(demo.Path) + (demo.Archived ? QStringLiteral(" [pak]") : QString());
        return listed;
    }
};

// Loose demos come first, sorted without regard to case (garbage before LOUD); archived ones
// follow pak by pak in the order they are stored. The same name in both places is listed twice, as
// demo1 is.
TEST_F(Demos, LooseThenArchivedWithTheirMaps)
{
    File("quake/id1/demo1.dem", DemoBytes(15, "e1m1"));
    File("quake/id1/LOUD.DEM", DemoBytes(666, "e2m2"));
    File("quake/id1/garbage.dem", "not a demo");
    // The content is a valid demo, so only the file's name keeps it out of the list.
    File("quake/id1/notes.txt", DemoBytes(15, "e1m1"));
    // A loose demo in a subfolder is not listed, while demos/intro.dem inside the pak is.
    File("quake/id1/demos/deeper.dem", DemoBytes(15, "e1m1"));
    MakeFolders(Path("quake/id1/folder.dem"));
    // UPPER.DEM is expected to be absent from the list, although the loose LOUD.DEM is in it: the
    // ending is matched by case only inside an archive.
    File("quake/id1/pak0.pak", PakWithFiles({
                                   {"demo2.dem", DemoBytes(999, "e3m3"), std::nullopt},
                                   {"maps/e1m1.bsp", "map", std::nullopt},
                                   {"demos/intro.dem", DemoBytes(15, "start"), std::nullopt},
                                   {"UPPER.DEM", DemoBytes(15, "e1m1"), std::nullopt},
                                   {"far.dem", DemoBytes(15, "e1m1"), 0xFFFFFFFFu},
                               }));
    File("quake/id1/PAK1.PAK", PakWithFiles({{"demo1.dem", DemoBytes(15, "e4m1"), std::nullopt}}));
    // There is no pak2, and the numbered archives are followed only up to the first gap.
    File("quake/id1/pak3.pak", PakWithFiles({{"unreached.dem", DemoBytes(15, "e1m1"), std::nullopt}}));
    EXPECT_EQ(ListedDemos("id1"), QStringList({
                                      "demo1 e1m1 quake/id1/demo1.dem",
                                      "garbage - quake/id1/garbage.dem",
                                      "LOUD e2m2 quake/id1/LOUD.DEM",
                                      "demo2 e3m3 quake/id1/pak0.pak [pak]",
                                      "demos/intro start quake/id1/pak0.pak [pak]",
                                      "far e1m1 quake/id1/pak0.pak [pak]",
                                      "demo1 e4m1 quake/id1/PAK1.PAK [pak]",
                                  }));
    // The lines hold paths too, so this also checks that the folder is reported as id1 however the
    // game was typed.
    EXPECT_EQ(ListedDemos("ID1"), ListedDemos("id1"));
    EXPECT_EQ(ListedDemos("nosuchgame"), QStringList());
}

TEST_F(Demos, StartIsReadUpTo64KiB)
{
    // Messages that carry nothing fill the first block, so that the world's name ends where the test says: on the
    // last byte read, or one byte later.
    const QByteArray info = ServerInfo(15, "maps/e1m1.bsp");
    // The name has 13 characters; the 14th byte is the zero that ends it, without which the name
    // is not whole.
    const qsizetype worldEnd = info.indexOf("maps/e1m1.bsp") + 14;
    const auto demo = [&](qsizetype worldEndsAt) {
        // The three bytes of "-1\n" and the 16 that stand ahead of a block's message.
        const qsizetype blockStart = 3 + 16;
        // Bytes ahead of the message, filler and worldEnd add up to worldEndsAt: 19 + (worldEndsAt
        // - worldEnd - 19) + worldEnd. The filler count must not be negative, or the name would
        // end later than asked.
        return "-1\n" + DemoBlock(QByteArray(worldEndsAt - worldEnd - blockStart, '\x01') + info);
    };
    File("quake/id1/within.dem", demo(kDemoStartBytes));
    File("quake/id1/beyond.dem", demo(kDemoStartBytes + 1));
    // Stored with within first, so the archive's part of the list runs opposite to the sorted
    // loose part.
    File("quake/id1/pak0.pak", PakWithFiles({{"within.dem", demo(kDemoStartBytes), std::nullopt},
                                             {"beyond.dem", demo(kDemoStartBytes + 1), std::nullopt}}));
    EXPECT_EQ(ListedDemos("id1"), QStringList({
                                      "beyond - quake/id1/beyond.dem",
                                      "within e1m1 quake/id1/within.dem",
                                      "within e1m1 quake/id1/pak0.pak [pak]",
                                      "beyond - quake/id1/pak0.pak [pak]",
                                  }));
}

TEST_F(Demos, MapsPastTheFirstPageAreFound)
{
    // More than the 64 KiB that are read at most, so the demos that end in such a block go on
    // beyond that bound.
    constexpr qsizetype kPlayBytes = qsizetype{96} * 1024;
    // Each start runs on past the first read; a block of play follows, as in a recorded demo.
    const auto demo = [](const char* map, qsizetype worldEndsAt) {
        const QByteArray info = ServerInfo(15, "maps/" + QByteArray(map) + ".bsp");
        // Four characters of ".bsp" and the closing zero, which holds for a map name of any
        // length.
        const qsizetype worldEnd = info.indexOf(".bsp") + 5;
        return "-1\n" + DemoBlock(QByteArray(worldEndsAt - worldEnd - (3 + 16), '\x01') + info) +
               DemoBlock(QByteArray(kPlayBytes, '\x01'));
    };
    const QByteArray info = ServerInfo(15, "maps/long.bsp");
    // One message of 10000 characters stands between the start of the block and the server info,
    // and no play follows: the file ends with the info.
    const QByteArray longPrint = "-1\n" + DemoBlock(StringMessage('\x08', QByteArray(10000, 'x')) + info);
    // The server info comes only in the third block, so the search has to go on over the ends of
    // two blocks, more than 6000 bytes in.
    const QByteArray blocks = "-1\n" + DemoBlock(StringMessage('\x08', QByteArray(3000, 'x'))) +
                              DemoBlock(StringMessage('\x08', QByteArray(3000, 'x'))) +
                              DemoBlock(ServerInfo(15, "maps/blocks.bsp")) + DemoBlock(QByteArray(kPlayBytes, '\x01'));
    // Only the zero that ends the name lies past the first read.
    const QByteArray across = demo("across", kDemoFirstReadBytes + 1);
    const QByteArray far = demo("far", 5 * kDemoFirstReadBytes);
    File("quake/id1/a.dem", longPrint);
    File("quake/id1/b.dem", blocks);
    File("quake/id1/c.dem", across);
    File("quake/id1/d.dem", far);
    // The same bytes once more inside an archive, where a demo starts at some offset in the pak
    // instead of at the start of a file.
    File("quake/id1/pak0.pak", PakWithFiles({{"a.dem", longPrint, std::nullopt},
                                             {"b.dem", blocks, std::nullopt},
                                             {"c.dem", across, std::nullopt},
                                             {"d.dem", far, std::nullopt}}));
    EXPECT_EQ(ListedDemos("id1"), QStringList({
                                      "a long quake/id1/a.dem",
                                      "b blocks quake/id1/b.dem",
                                      "c across quake/id1/c.dem",
                                      "d far quake/id1/d.dem",
                                      "a long quake/id1/pak0.pak [pak]",
                                      "b blocks quake/id1/pak0.pak [pak]",
                                      "c across quake/id1/pak0.pak [pak]",
                                      "d far quake/id1/pak0.pak [pak]",
                                  }));
}

// An archive that cannot be read is passed over and the next number is still tried, unlike a
// missing number, which ends the search.
TEST_F(Demos, UnreadableArchiveLeavesTheOthers)
{
    // Just the four letters a pak begins with, and nothing of the header that should follow.
    File("quake/id1/pak0.pak", "PACK");
    File("quake/id1/pak1.pak", PakWithFiles({{"demo1.dem", DemoBytes(15, "e1m1"), std::nullopt}}));
    EXPECT_EQ(ListedDemos("id1"), QStringList({"demo1 e1m1 quake/id1/pak1.pak [pak]"}));
}

}   // namespace
