// What the player is told when the engine ended badly, and that nothing is told when it ended well.

#include "launch/EngineEndMessage.h"

#include "tests/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The message is one sentence on the end and, if the log has lines, an empty line and the last
// fifteen of them. A normal end gives no message, whatever was written. The exit codes from
// 0xC0000000 up are told as exceptions in hexadecimal, and so is the breakpoint, 0x80000003; the
// others are plain decimal numbers, so 0xBFFFFFFF reads 3221225471.
TEST(EngineEndMessage, TellsHowTheEngineEndedAndItsLastLines)
{
    QByteArray twentyLines;
    for (int number = 1; number <= 20; ++number)
        twentyLines += "line " + QByteArray::number(number) + "\n";
    QString lastFifteen;
    for (int number = 6; number <= 20; ++number)
        lastFifteen += QStringLiteral("\nline %1").arg(number);

    // An end left as {} has exit code 0 and no signal, which counts as normal.
    const struct {
        const char* name;
        TProcessEnd end;
        QByteArray output;
        QString message;
    } cases[]{
        {"a normal end", {}, twentyLines, ""},
        {"a normal end without output", {}, "", ""},
        {"an exit code", {.ExitCode = 1}, "", "The engine ended with exit code 1."},
        {"an exit code and output", {.ExitCode = 3}, twentyLines, "The engine ended with exit code 3.\n" + lastFifteen},
        {"an access violation",
         {.ExitCode = 0xC0000005},
         "Host_Error: bad map\n",
         "The engine ended with exception 0xC0000005 (access violation).\n\nHost_Error: bad map"},
        {"a missing DLL", {.ExitCode = 0xC0000135}, "", "The engine ended with exception 0xC0000135 (DLL not found)."},
        {"a breakpoint", {.ExitCode = 0x80000003}, "", "The engine ended with exception 0x80000003 (breakpoint)."},
        {"Ctrl+C", {.ExitCode = 0xC000013A}, "", "The engine ended with exception 0xC000013A (Ctrl+C)."},
        {"an exception without a name", {.ExitCode = 0xC0001234}, "", "The engine ended with exception 0xC0001234."},
        {"the highest status", {.ExitCode = 0xFFFFFFFF}, "", "The engine ended with exception 0xFFFFFFFF."},
        {"an exit code just below the exceptions",
         {.ExitCode = 0xBFFFFFFF},
         "",
         "The engine ended with exit code 3221225471."},
        {"a warning status other than the breakpoint",
         {.ExitCode = 0x80000005},
         "",
         "The engine ended with exit code 2147483653."},
        {"a signal",
         {.Signal = 11, .SignalName = "Segmentation fault"},
         "Host_Error: bad map\n",
         "The engine was ended by signal 11 (Segmentation fault).\n\nHost_Error: bad map"},
        {"a signal without a name", {.Signal = 42}, "", "The engine was ended by signal 42."},
    };
    for (const auto& c : cases) {
        // A new log for each case, so that no lines carry over into the next message.
        TEngineLog log;
        log.Append(TOutputStream::Out, c.output);
        log.Finish();
        EXPECT_EQ(EngineEndMessage(c.end, log), c.message) << c.name;
    }
}

}   // namespace
