// The launcher itself started with a command line it answers without its window: --help and --version print to
// standard output and end with 0, before Qt starts its platform when nothing else is given; a command line it does
// not understand prints one line to standard error and ends with 2. No display is offered, and the settings would
// go to a temporary folder if the window came up after all.
#include "cli/UsageText.h"

#include "tests/QStringPrinter.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Generous: Wine may take seconds to start a program.
constexpr int WaitMs = 60000;

struct TProgramCase {
    QStringList Arguments;
    int ExitCode;
    QString Output;
    QString Error;
};

TEST(CommandLineProgram, AnswersOnTheConsoleWithoutTheWindow)
{
    // The version alone on the first line, for scripts that read it; the licence after it.
    const QString version = "ostryx " OSTRYX_EXPECTED_VERSION "\n"
                            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n";
    const QString unknownOption = "ostryx: unknown option '--foo'; try 'ostryx --help'.\n";
    const std::vector<TProgramCase> cases = {
        {{"--help"}, 0, HelpText(), ""},
        {{"--version"}, 0, version, ""},
        // Qt's own options are taken by Qt first; the rest is the launcher's.
        {{"-platform", "offscreen", "--version"}, 0, version, ""},
        {{"-platform", "offscreen", "--foo"}, 2, "", unknownOption},
        {{"--platform", "offscreen", "-reverse", "--foo"}, 2, "", unknownOption},
        {{"-platform", "offscreen", "notes.txt"},
         2,
         "",
         "ostryx: cannot open 'notes.txt': Ostryx opens .dem, .bsp and .zip files; try 'ostryx --help'.\n"},
    };

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(display);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    // Qt's platform warns on standard error without one.
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("LOCALAPPDATA", home.path());

    for (const TProgramCase& expected : cases) {
        SCOPED_TRACE(expected.Arguments.join(' ').toStdString());
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        launcher.start(OSTRYX_PROGRAM, expected.Arguments);
        const bool ended = launcher.waitForFinished(WaitMs);
        if (!ended) {
            launcher.kill();
            launcher.waitForFinished(WaitMs);
        }
        ASSERT_TRUE(ended) << "the launcher runs on";
        EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(launcher.exitCode(), expected.ExitCode);
        EXPECT_EQ(QString::fromUtf8(launcher.readAllStandardOutput()), expected.Output);
        EXPECT_EQ(QString::fromUtf8(launcher.readAllStandardError()), expected.Error);
    }
}

}   // namespace
