// The engine's own words, with the stand-in engine: what it writes reaches the launcher's own streams and the log,
// how it ended is told, and an engine that writes far more than the log keeps leaves only the newest whole lines.

#include "EngineOutputFixture.h"

#include "launch/EngineEndMessage.h"

namespace {

TEST_F(EngineOutput, AFailingEnginesLinesReachTheStreamsTheLogAndTheMessage)
{
    const TEngineBehaviour failing({{"OSTRYX_ENGINE_LINES", "20"}, {"OSTRYX_ENGINE_EXIT_CODE", "3"}});
    TEngineLog log;
    TCapturedStreams streams(Temp.path());

    const TProcessEnd end = Run(log);
    streams.Restore();

    EXPECT_EQ(end.ExitCode, 3u);
    EXPECT_EQ(end.Signal, 0);
    EXPECT_EQ(Lines(log.Text()), NumberedLines(1, 20));
    EXPECT_EQ(Lines(streams.Out()), NumberedLines(1, 20));
    EXPECT_EQ(streams.Err(), "");
    EXPECT_EQ(EngineEndMessage(end, log), "The engine ended with exit code 3.\n\n" + NumberedLines(6, 20).join('\n'));
}

TEST_F(EngineOutput, ErrorLinesReachTheLaunchersErrorStreamAndTheLog)
{
    const TEngineBehaviour complaining({{"OSTRYX_ENGINE_ERROR_LINE", "Couldn't load gfx.wad"}});
    TEngineLog log;
    TCapturedStreams streams(Temp.path());

    const TProcessEnd end = Run(log);
    streams.Restore();

    EXPECT_EQ(Lines(log.Text()), QStringList{"Couldn't load gfx.wad"});
    EXPECT_EQ(Lines(streams.Err()), QStringList{"Couldn't load gfx.wad"});
    EXPECT_EQ(streams.Out(), "");
    EXPECT_EQ(EngineEndMessage(end, log), "") << "an engine that ends normally shows nothing";
}

TEST_F(EngineOutput, FiveMiBOfOutputLeaveTheNewestMiBOfWholeLines)
{
    constexpr int kLines = 52429;   // of 100 bytes with their line end: 5 MiB
    const TEngineBehaviour chatty(
        {{"OSTRYX_ENGINE_LINES", QByteArray::number(kLines)}, {"OSTRYX_ENGINE_LINE_LENGTH", "99"}});
    TEngineLog log;
    TCapturedStreams streams(Temp.path());

    Run(log);
    streams.Restore();

    EXPECT_EQ(streams.Out().size(), qsizetype(kLines) * (99 + kLineEndBytes)) << "everything reached the stream";
    const QByteArray text = log.Text();
    EXPECT_LE(text.size(), TEngineLog::kDefaultCapacity);
    EXPECT_GT(text.size(), TEngineLog::kDefaultCapacity - (99 + kLineEndBytes)) << "no more lines dropped than needed";
    const QStringList kept = Lines(text);
    ASSERT_FALSE(kept.isEmpty());
    const int first = kLines - int(kept.size()) + 1;
    for (int index = 0; index < kept.size(); ++index) {
        const QString& line = kept[index];
        ASSERT_EQ(line.size(), 99) << "line " << index << " of the log is not whole";
        ASSERT_EQ(line.section(u'.', 0, 0), "line " + QString::number(first + index)) << "lines out of order";
    }
}

}   // namespace
