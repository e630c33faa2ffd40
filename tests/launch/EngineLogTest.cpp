// The engine log on its own: whole lines of each stream, the oldest dropped whole at the capacity, any bytes
// taken, the last lines made fit for a message box, and the file written.

#include "launch/EngineLog.h"

#include "tests/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QByteArray Repeated(char c, int count)
{
    return QByteArray(count, c);
}

TEST(EngineLog, EachStreamGathersItsOwnLines)
{
    TEngineLog log;
    log.Append(TOutputStream::Out, "Loading ma");
    log.Append(TOutputStream::Err, "warning: no sound\nfatal: ");
    log.Append(TOutputStream::Out, "ps\n\nPlaying");
    EXPECT_EQ(log.Text(), "warning: no sound\nLoading maps\n\n") << "an unfinished line waits for its end";

    log.Finish();
    EXPECT_EQ(log.Text(), "warning: no sound\nLoading maps\n\nPlaying\nfatal: \n");
}

TEST(EngineLog, TheOldestLinesAreDroppedWholeAtTheCapacity)
{
    constexpr qsizetype kCapacity = 16;
    const struct {
        const char* name;
        std::vector<QByteArray> pieces;
        QByteArray kept;
    } cases[]{
        {"within", {"aaaa\nbbbb\n"}, "aaaa\nbbbb\n"},
        {"exactly full", {"aaaaaaa\nbbbbbbb\n"}, "aaaaaaa\nbbbbbbb\n"},
        {"one byte over", {"aaaaaaa\nbbbbbbb\nc"}, "bbbbbbb\nc\n"},
        {"many lines", {"1111\n2222\n3333\n4444\n5555\n6666\n7777\n"}, "5555\n6666\n7777\n"},
        {"a line longer than the capacity keeps its end",
         {"short\n", Repeated('x', 20) + "yz\n"},
         Repeated('x', 13) + "yz\n"},
        {"an unfinished line longer than the capacity",
         {"short\n", Repeated('x', 40), "yz"},
         Repeated('x', 13) + "yz\n"},
        {"an old line longer than the capacity", {Repeated('x', 40) + "\nnew\n"}, "new\n"},
    };
    for (const auto& c : cases) {
        TEngineLog log(kCapacity);
        for (const QByteArray& piece : c.pieces)
            log.Append(TOutputStream::Out, piece);
        log.Finish();
        EXPECT_EQ(log.Text(), c.kept) << c.name;
    }
}

// Bytes of every value, lines of every length and pieces cut anywhere: the log always holds the newest whole lines
// that fit, exactly as they were written.
TEST(EngineLog, AnyBytesInAnyPiecesLeaveTheNewestLinesThatFit)
{
    constexpr qsizetype kCapacity = 1000;
    std::mt19937 random(14);
    for (int round = 0; round < 20; ++round) {
        QByteArray written;
        TEngineLog log(kCapacity);
        while (written.size() < 20 * kCapacity) {
            QByteArray piece;
            const int pieceSize = int(random() % 300);
            for (int i = 0; i < pieceSize; ++i)
                piece.append(random() % 40 == 0 ? '\n' : char(random() % 256));
            written += piece;
            log.Append(TOutputStream::Out, piece);
        }
        log.Finish();
        if (!written.endsWith('\n'))
            written += '\n';
        // The shortest suffix that begins a line and leaves at most the capacity.
        qsizetype start = written.size() - kCapacity;
        while (written.at(start - 1) != '\n')
            ++start;
        ASSERT_EQ(log.Text(), written.mid(start)) << "round " << round;
        EXPECT_LE(log.LastLines(15).size(), 15) << "round " << round;
    }
}

TEST(EngineLog, LastLinesAreFitForAMessageBox)
{
    const QByteArray longLine = Repeated('w', 5000);
    const struct {
        const char* name;
        QByteArray written;
        int count;
        QStringList shown;
    } cases[]{
        {"the last ones", "1\n2\n3\n4\n", 2, {"3", "4"}},
        {"fewer than asked", "1\n2\n", 15, {"1", "2"}},
        {"empty lines count", "1\n\n\n", 2, {"", ""}},
        {"nothing written", "", 15, {}},
        {"Windows line ends", "first\r\nsecond\r\n", 15, {"first", "second"}},
        {"control characters", "\x1b[31mred\x1b[0m\x07 and\ttab\r\n", 1, {"[31mred[0m and\ttab"}},
        {"UTF-8", "Qu\xC3\xA4ke\n", 1, {"Qu\u00e4ke"}},
        {"a very long line", longLine + "\n", 1, {QString(300, u'w') + u'\u2026'}},
    };
    for (const auto& c : cases) {
        TEngineLog log;
        log.Append(TOutputStream::Out, c.written);
        EXPECT_EQ(log.LastLines(c.count), c.shown) << c.name;
    }
}

// Engines write their own text as they always have: in the ANSI code page on Windows, Quake's own characters
// (coloured text in the upper half, bracket and digit glyphs) elsewhere. One byte that is not UTF-8 makes a line
// the engine's own text as a whole.
TEST(EngineLog, LinesThatAreNotUtf8AreReadAsTheEnginesOwnText)
{
#ifdef Q_OS_WIN
    if (GetACP() != 1252)
        GTEST_SKIP() << "the expected texts are those of the Western European ANSI code page, 1252";
    const QStringList shown = {QStringLiteral("caf\u00e9 na\u00efve"), QStringLiteral("\u00c3\u00a4 \u00ff"),
                               QStringLiteral("Qu\u00e4ke")};
#else
    const QStringList shown = {"cafi naove", "C$  ", "Hello [0] world", QStringLiteral("Qu\u00e4ke")};
#endif
    TEngineLog log;
    log.Append(TOutputStream::Out, "caf\xE9 na\xEFve\n\xC3\xA4 \xFF\n");
#ifndef Q_OS_WIN
    log.Append(TOutputStream::Out, "\xC8\xE5\xEC\xEC\xEF \x10\x12\x11 world\n");
#endif
    log.Append(TOutputStream::Out, "Qu\xC3\xA4ke\n");

    EXPECT_EQ(log.LastLines(15), shown);
    EXPECT_TRUE(log.Text().startsWith("caf\xE9 na\xEFve\n\xC3\xA4 \xFF\n")) << "the log keeps the bytes";
}

TEST(EngineLog, TheFileHoldsTheKeptLinesAndReplacesTheLastRunsOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("engine.log");
    for (const QByteArray& written : {QByteArray("an older run\nwith more lines\n"), QByteArray("the last run\n")}) {
        TEngineLog log;
        log.Append(TOutputStream::Err, written);
        log.WriteToFile(path);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the last run\n");

    const QString nowhere = folder.filePath("missing/engine.log");
    try {
        TEngineLog().WriteToFile(nowhere);
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Unable to create file \"" + nowhere + "\"");
    }
}

}   // namespace
