// The arguments of a start reach the program as a list, each exactly as it stands, on every platform; and the line
// ShellCommandLine writes runs the same start from the platform's shell. The stand-in engine records the arguments
// as its C runtime received them.

#include "ProcessStartFixture.h"
#include "ShellRun.h"

#include "launch/ProcessStart.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QFileInfo>

namespace {

using ArgumentList = TProcessStartFixture;

// What a map name from a downloaded pak, a typed argument or a folder name may hold: the characters that shells,
// cmd.exe and the C runtime's split give a meaning to, empty and blank arguments, line breaks and non-ASCII.
const QStringList kAnyArguments = {
    "plain",
    "two words",
    "",
    " ",
    "tab\there",
    "say \"hi\"",
    "\"",
    "\"\"",
    "C:\\Quake\\",
    "a\\\\b",
    "\\\\server\\share\\\\",
    "back\\\"slash",
    "x&echo>pwned.txt",
    "a|b",
    "a<b",
    "a^b",
    "(x)",
    "%PATH%",
    "100%",
    "%%",
    "!PATH!",
    "$HOME",
    "`id`",
    "$(id)",
    "'single'",
    "it's",
    "*",
    "~",
    "#x",
    "a;b",
    "line\nbreak",
    "cr\rhere",
    QStringLiteral("Qu\u00e4ke \u65e5\u672c \U0001F600"),
};

TEST_F(ArgumentList, EveryArgumentArrivesAsListed)
{
    const QString engine = WriteFakeEngine(QuakeDir + "/myquake");
    const TStart start{.Program = "myquake", .Arguments = kAnyArguments, .WorkingDirectory = QuakeDir};

    EXPECT_EQ(ProgramFile(start), engine);
    EXPECT_EQ(ExecuteAndWait(start).ExitCode, 0u);
    EXPECT_EQ(RecordedArguments(engine), kAnyArguments);

    ForgetRecords(engine);
    const QStringList none;
    EXPECT_EQ(ExecuteAndWait({.Program = "myquake", .WorkingDirectory = QuakeDir}).ExitCode, 0u);
    EXPECT_EQ(RecordedArguments(engine), none);
    EXPECT_EQ(ProgramFile({.Program = "nosuch", .WorkingDirectory = QuakeDir}), "");
}

TEST_F(ArgumentList, AStartThatCarriesARefusalStartsNothingAndSaysWhy)
{
    const QString engine = WriteFakeEngine(QuakeDir + "/myquake");
    const QString why = "The map name \"a;b\" holds \";\", which the engine would read as a second command.";
    try {
        ExecuteAndWait(
            {.Program = "myquake", .Arguments = {"+map", "a;b"}, .WorkingDirectory = QuakeDir, .Refusal = why});
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), why);
    }
    EXPECT_FALSE(QFile::exists(engine + ".argv")) << "the engine never ran";
}

// The program's own path is written too: its folder holds the characters that each shell would take otherwise.
TEST_F(ArgumentList, ShellCommandLineRunsTheSameStartFromTheShell)
{
    const QString engine = WriteFakeEngine(Folder("100% & (more) $HOME 'q'") + "/myquake");
    QStringList arguments = kAnyArguments;
#ifdef Q_OS_WIN
    // No line pasted at cmd.exe's prompt can hold a line break.
    arguments.removeIf([](const QString& argument) { return argument.contains(u'\n') || argument.contains(u'\r'); });
#endif
    const TStart start{.Program = QFileInfo(engine).fileName(), .Arguments = arguments, .FallbackFile = engine};

    ASSERT_TRUE(RunInShell(ShellCommandLine(start), QuakeDir));

    EXPECT_EQ(RecordedArguments(engine), arguments) << ShellCommandLine(start).toStdString();
    EXPECT_FALSE(QFile::exists(QuakeDir + "/pwned.txt"));
}

}   // namespace
