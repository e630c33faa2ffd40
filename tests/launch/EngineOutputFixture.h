#pragma once
// Runs of the stand-in engine whose output goes into a log, with the launcher's own streams captured.

#include "CapturedStreams.h"
#include "LaunchTest.h"

#include "launch/EngineLog.h"
#include "launch/ProcessStart.h"
#include "tests/QStringPrinter.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

// A line end as the stand-in engine's C runtime writes it.
#ifdef _WIN32
constexpr int kLineEndBytes = 2;
#else
constexpr int kLineEndBytes = 1;
#endif

class EngineOutput : public TLaunchTest {
protected:
    void SetUp() override
    {
        TLaunchTest::SetUp();
        Engine = WriteFakeEngine(Temp.filePath(QStringLiteral("quake/myquake")));
    }

    TProcessEnd Run(TEngineLog& log)
    {
        return ExecuteAndWait({.Program = Engine, .WorkingDirectory = Temp.filePath(QStringLiteral("quake"))}, &log);
    }

    // The lines of a text, without their line ends.
    static QStringList Lines(const QByteArray& text)
    {
        QStringList lines = QString::fromLocal8Bit(text).remove(u'\r').split(u'\n');
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // "line first" to "line last", as the stand-in engine writes them.
    static QStringList NumberedLines(int first, int last)
    {
        QStringList lines;
        for (int number = first; number <= last; ++number)
            lines << QStringLiteral("line %1").arg(number);
        return lines;
    }

    QString Engine;
};
