// The map a demo starts on, read from its server info under each protocol, past the messages that may come first;
// starts that are garbage, foreign or cut short give no map and no error, and a start cut before it tells says so,
// so that the lister reads on.
#include "sessions/DemoMap.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SessionFiles.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kWorld = "maps/e1m1.bsp";

TEST(DemoMap, ServerInfoOfEachProtocol)
{
    for (const quint32 protocol : {15u, 666u, 999u}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(ReadDemoStart(DemoBytes(protocol, "e1m1")).Map, "e1m1");
        EXPECT_EQ(ReadDemoStart(DemoBytes(protocol, "dm/arena")).Map, "dm/arena");
    }
}

TEST(DemoMap, MessagesBeforeTheServerInfo)
{
    struct TCase {
        const char* What;
        QByteArray Start;
        QString Map;
        bool Cut;   // the bytes end before the start tells
    };
    const QByteArray info = ServerInfo(15, kWorld);
    const QByteArray known = QByteArray("\x01", 1) + StringMessage('\x09', "bf\n") + QByteArray("\x05\x01\x00", 3) +
                             QByteArray("\x07\x00\x00\x80\x3F", 5) + QByteArray("\x19\x01", 2) +
                             QByteArray("\x20\x02\x02", 3);
    const TCase cases[] = {
        {"track numbers", "2\n" + DemoBlock(info), "e1m1", false},
        {"messages of known length", "-1\n" + DemoBlock(known + info), "e1m1", false},
        {"empty block first", "-1\n" + DemoBlock("") + DemoBlock(StringMessage('\x08', "hello")) + DemoBlock(info),
         "e1m1", false},
        // A block that runs past the bytes held is read as far as they go.
        {"block longer than held", "-1\n" + DemoBlock(info + QByteArray(100, '\x01')).chopped(100), "e1m1", false},
        {"message cut at the end of what is held",
         "-1\n" + DemoBlock(StringMessage('\x08', "hello") + info).chopped(info.size() + 2), "", true},
        {"unknown message first", "-1\n" + DemoBlock(QByteArray("\x03\x01\x00\x00\x00\x00", 6) + info), "", false},
        {"unknown message before the end of what is held",
         "-1\n" + DemoBlock(QByteArray("\x03", 1) + info).chopped(info.size()), "", false},
        {"disconnect first", "-1\n" + DemoBlock("\x02" + info), "", false},
        {"message cut at the end of its block", "-1\n" + DemoBlock(QByteArray("\x05\x01", 2)) + DemoBlock(info), "",
         false},
        {"another protocol in a block longer than held",
         "-1\n" + DemoBlock(ServerInfo(10000, kWorld) + QByteArray(100, '\x01')).chopped(100), "", false},
        // Another block may follow.
        {"no server info", "-1\n" + DemoBlock(StringMessage('\x08', "hello")), "", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TDemoStart read = ReadDemoStart(c.Start);
        EXPECT_EQ(read.Map, c.Map);
        EXPECT_EQ(read.Cut, c.Cut);
    }
}

TEST(DemoMap, ForeignOrGarbageStartsGiveNoMap)
{
    const QByteArray block = DemoBlock(ServerInfo(15, kWorld));
    const QByteArray starts[] = {
        QByteArray(),
        "\n" + block,
        "track 2\n" + block,
        "-1" + block,
        QByteArray(20, '1') + "\n" + block,
        "-1\n" + LittleEndian32(0xFFFFFFF0u) + block.mid(4),
        "-1\n" + DemoBlock(ServerInfo(10000, kWorld)),
        "-1\n" + DemoBlock(ServerInfo(15, "progs/player.mdl")),
        "-1\n" + DemoBlock(ServerInfo(15, "maps/.bsp")),
        "-1\n" + DemoBlock(ServerInfo(15, "MAPS/E1M1.BSP")),
        QByteArray(4096, '\0'),
        QByteArray(4096, '\xFF'),
    };
    for (const QByteArray& start : starts) {
        SCOPED_TRACE(start.left(24).toHex().toStdString());
        EXPECT_EQ(ReadDemoStart(start).Map, "");
    }
}

TEST(DemoMap, StartCutAnywhereGivesTheWholeMapOrSaysItIsCut)
{
    for (const quint32 protocol : {15u, 999u}) {
        const QByteArray demo = DemoBytes(protocol, "e1m1");
        for (qsizetype cut = 0; cut <= demo.size(); ++cut) {
            SCOPED_TRACE(cut);
            const TDemoStart read = ReadDemoStart(demo.first(cut));
            // Told once the world's name and its closing zero are held.
            const bool told = cut > demo.indexOf(kWorld) + kWorld.size();
            EXPECT_EQ(read.Map, told ? QString("e1m1") : QString());
            EXPECT_EQ(read.Cut, !told);
        }
    }
}

}   // namespace
