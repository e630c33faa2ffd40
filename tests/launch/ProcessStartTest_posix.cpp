/*
 * Real shell scripts stand in for the engine and for java, and the tests judge a start by the
 * files those scripts leave behind. WriteScript bakes the records folder and the script's own path
 * into each script, so SetUp has to create Records before a script is written. A test then starts
 * a script through ExecuteAndWait, EngineRunJob or StartQuakeInjector and reads back what ran,
 * with which arguments and in which directory. All scripts of a test share one set of records, so
 * a later run overwrites an earlier one. Failed starts are compared by their full message or by
 * its beginning and end, mostly with a check that no record appeared.
 */
#include "ProcessStartFixture.h"

#include "launch/CommandLine.h"
#include "launch/EngineRun.h"
#include "launch/EngineStart.h"
#include "launch/ProcessStart.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The two sets differ only in the owner's execute bit, so a test that swaps one for the other
// changes nothing but whether the file may run.
const QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions NotExecutable = QFile::ReadOwner | QFile::WriteOwner;

// Shell lines shared by the fake programs; REC is the folder of records, SELF the script's own path.
// The scripts keep the test's own search path, since the tests change the launcher's.
const char* const RecordTheRun = R"(printf '%s\n' "$SELF" > "$REC/ran"
for argument in "$@"; do printf '%s\n' "$argument"; done > "$REC/arguments"
pwd -P > "$REC/directory"
printf '%s' "$OSTRYX_PROBE" > "$REC/environment"
: > "$REC/done"
)";

// Waits for a file that the test creates; gives up after some seconds, so a fault fails the test instead of
// hanging it.
QByteArray WaitForRecord(const char* name)
{
    // The loop polls 400 times at 0.05 seconds, so it gives up after about 20 seconds, sooner than
    // the 30 or 60 seconds the tests wait. Either way the script goes on and writes "result", so a
    // test can tell "released" from "gave up". Both places that hold NAME are replaced.
    return QByteArray(R"(i=0
while [ ! -e "$REC/NAME" ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done
if [ -e "$REC/NAME" ]; then echo released; else echo 'gave up'; fi > "$REC/result"
)")
        .replace("NAME", name);
}

// The fake programs are shell scripts that record their runs in the folder Records.
class ProcessStartTest : public TProcessStartFixture {
protected:
    // The base class makes the folders and changes the current directory first; Folder places the
    // records inside the same temporary folder, so they vanish with it.
    void SetUp() override
    {
        TProcessStartFixture::SetUp();
        Records = Folder("records");
    }

    QString WriteScript(const QString& folder, const QString& name, const QByteArray& body)
    {
        QString path = QDir(folder).filePath(name);
        // The values stand in single quotes so that blanks and non-ASCII letters in the paths
        // reach the shell unchanged; a single quote in a path would end the quoting. SavedPath was
        // read when the fixture was constructed, before SetSearchPath could change it, so commands
        // such as sleep are found even when a test empties the search path.
        const QByteArray header = "#!/bin/sh\nPATH='" + SavedPath + "'\nREC='" + Records.toLocal8Bit() + "'\nSELF='" +
                                  path.toLocal8Bit() + "'\n";
        WriteFileBytes(path, header + body, Executable);
        return path;
    }

    // A fake engine: after a moment it records its run, writes the marker "done" last and exits with code 7.
    QString WriteEngine(const QString& folder, const QString& name)
    {
        // The pause makes a missing wait visible: a start that returned at once would find no
        // "done" yet. Exit code 7 cannot be mistaken for a plain success or a common shell
        // failure.
        return WriteScript(folder, name, QByteArray("sleep 0.2\n") + RecordTheRun + "exit 7\n");
    }

    // A missing file and an empty one both give an empty string, so tests that must know whether
    // anything ran ask for the file "ran" itself. Trimming removes the newline that printf or pwd
    // adds, but also blanks at either end of the record.
    QString Record(const QString& name) const
    {
        QFile file(QDir(Records).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
    }

    QStringList RecordedArguments() const
    {
        const QString text = Record(QStringLiteral("arguments"));
        // A run without arguments leaves an empty file, and splitting an empty text would give a
        // list of one empty string instead of an empty list. Since the script writes one argument
        // per line, an argument with a line break would come back as two, and empty ones at either
        // end are lost to the trimming.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    QString Records;
};

TEST_F(ProcessStartTest, StartsTheProgramWithItsArgumentsAndWaitsForItsEnd)
{
    const QString engine = WriteEngine(QuakeDir, "quake");
    qputenv("OSTRYX_PROBE", "inherited");
    // The variable belongs to the whole test process, so the guard removes it on every way out of
    // the test, before later tests start programs of their own.
    const auto unsetProbe = qScopeGuard([] { qunsetenv("OSTRYX_PROBE"); });

    const TProcessEnd end = ExecuteAndWait({.Program = "quake",
                                            .Arguments = {"-game", "mymod", "+map", "e1m1 start", "-width", "640"},
                                            .WorkingDirectory = QuakeDir});

    EXPECT_TRUE(QFile::exists(Records + "/done")) << "returned before the program ended";
    EXPECT_EQ(end.ExitCode, 7u);
    EXPECT_EQ(end.Signal, 0);
    EXPECT_EQ(Record("ran"), engine);
    EXPECT_EQ(RecordedArguments(), QStringList({"-game", "mymod", "+map", "e1m1 start", "-width", "640"}));
    // The script reports its directory with pwd -P, which resolves symbolic links, so the expected
    // path has to be canonical too; a temporary folder reached through a link would otherwise
    // differ.
    EXPECT_EQ(Record("directory"), CanonicalPath(QuakeDir));
    EXPECT_EQ(Record("environment"), "inherited");
    EXPECT_EQ(QDir::currentPath(), CanonicalPath(LauncherDir)) << "the launcher's own directory changed";
}

TEST_F(ProcessStartTest, WorkingDirectoryComesBeforeTheSearchPath)
{
    const QString bin = Folder("bin");
    WriteEngine(bin, "quake");
    // Both copies write to the same records, but each writes its own path into "ran", which is how
    // the test tells them apart.
    const QString engine = WriteEngine(QuakeDir, "quake");
    SetSearchPath({bin});

    ExecuteAndWait({.Program = "quake", .WorkingDirectory = QuakeDir});

    EXPECT_EQ(Record("ran"), engine);
}

TEST_F(ProcessStartTest, TheLaunchersCurrentDirectoryIsNoLookupPlace)
{
    WriteEngine(LauncherDir, "quake");
    // An empty folder as the whole search path leaves the copy in the current directory as the
    // only "quake" around, so a lookup that tried that directory would run it.
    SetSearchPath({Folder("empty")});

    EXPECT_EQ(ErrorOf([&] { ExecuteAndWait({.Program = "quake", .Arguments = {"-x"}, .WorkingDirectory = QuakeDir}); }),
              QString(R"(Failed to execute ""quake" -x", error code: 2 (No such file or directory).)"));
    EXPECT_FALSE(QFile::exists(Records + "/ran"));
}

TEST_F(ProcessStartTest, SearchPathYieldsTheFirstExecutableFile)
{
    const QString notExecutable = Folder("not-executable");
    WriteFileBytes(notExecutable + "/quake", "#!/bin/sh\n", NotExecutable);
    const QString folders = Folder("folders");
    QDir(folders).mkdir("quake");
    const QString bin = Folder("bin");
    const QString engine = WriteEngine(bin, "quake");
    const QString elsewhere = Folder("elsewhere");
    // The first three entries must each be passed over: a file without the execute bit, an empty
    // entry, and a folder that holds a directory named "quake". Only the fourth holds a program
    // that can run.
    SetSearchPath({notExecutable, "", folders, bin});

    // The working directory is empty, so the lookup has to go on to the search path.
    EXPECT_EQ(ExecuteAndWait({.Program = "quake", .Arguments = {"-x"}, .WorkingDirectory = elsewhere}).ExitCode, 7u);

    EXPECT_EQ(Record("ran"), engine);
    EXPECT_EQ(RecordedArguments(), QStringList({"-x"}));
    EXPECT_EQ(Record("directory"), CanonicalPath(elsewhere)) << "the program's folder is not its working directory";
}

TEST_F(ProcessStartTest, LauncherFolderComesFirst)
{
    const QString name = "ostryx-launch-test-engine";
    // This folder is the test program's own and lies outside the temporary one. Hence the unusual
    // name, which should clash with nothing there, and the guard that deletes the script
    // afterwards.
    const QString inLauncherFolder = WriteEngine(QCoreApplication::applicationDirPath(), name);
    const auto remove = qScopeGuard([&] { QFile::remove(inLauncherFolder); });
    WriteEngine(QuakeDir, name);

    ExecuteAndWait({.Program = name, .WorkingDirectory = QuakeDir});

    EXPECT_EQ(Record("ran"), inLauncherFolder);
}

// One row of a table of failing starts: the program and arguments to try, and the complete message
// expected.
struct TFailureCase {
    QString Program;
    QStringList Arguments;
    QString Message;
};

TEST_F(ProcessStartTest, ProgramsTheLookupDoesNotFindFailWithFileNotFound)
{
    WriteFileBytes(QuakeDir + "/readable", "#!/bin/sh\nexit 0\n", NotExecutable);
    QDir(QuakeDir).mkdir("folder");
    SetSearchPath({Folder("empty")});
    const QString notFound = ", error code: 2 (No such file or directory).";
    // The message puts the whole command line in quotes and the program in quotes of its own,
    // which gives the doubled quote at the start. The rows with %1 and %2 show that arguments are
    // not taken for placeholders when the text is put together. A program name that holds a quote
    // appears without quotes of its own.
    const std::vector<TFailureCase> cases = {
        {"nosuch", {"-game", "x"}, R"(Failed to execute ""nosuch" -game x")" + notFound},
        {"nosuch", {}, R"(Failed to execute ""nosuch"")" + notFound},
        {"nosuch", {"+map", "%2", "-x", "%1"}, R"(Failed to execute ""nosuch" +map %2 -x %1")" + notFound},
        {"nosuch", {"my map", "", "say \"hi\""}, R"(Failed to execute ""nosuch" "my map" "" "say \"hi\""")" + notFound},
        {"", {"-window", "+map", "start"}, R"(Failed to execute """ -window +map start")" + notFound},
        {"readable", {}, R"(Failed to execute ""readable"")" + notFound},
        {"folder", {}, R"(Failed to execute ""folder"")" + notFound},
        {"./nosuch", {}, R"(Failed to execute ""./nosuch"")" + notFound},
        {R"(my"engine)", {"-x"}, R"(Failed to execute "my"engine -x")" + notFound},
    };
    for (const TFailureCase& row : cases)
        EXPECT_EQ(ErrorOf([&] {
                      ExecuteAndWait(
                          {.Program = row.Program, .Arguments = row.Arguments, .WorkingDirectory = QuakeDir});
                  }),
                  row.Message);
}

TEST_F(ProcessStartTest, FilesThatCannotRunReportTheStartsError)
{
    const QString readable = LauncherDir + "/readable";   // "./readable" names this one, not one in the Quake folder
    WriteFileBytes(readable, "#!/bin/sh\nexit 0\n", NotExecutable);
    WriteFileBytes(QuakeDir + "/garbage", "neither a script nor a program\n", Executable);
    // The paths with a slash name their file directly, so the missing execute bit surfaces as
    // error 13, where a bare name is reported as not found. "garbage" has the bit and is found,
    // but the system cannot run its contents, which gives error 8.
    const std::vector<TFailureCase> cases = {
        {"./readable", {"-x"}, R"(Failed to execute ""./readable" -x", error code: 13 (Permission denied).)"},
        {readable, {}, R"(Failed to execute "")" + readable + R"("", error code: 13 (Permission denied).)"},
        {"garbage", {}, R"(Failed to execute ""garbage"", error code: 8 (Exec format error).)"},
    };
    for (const TFailureCase& row : cases)
        EXPECT_EQ(ErrorOf([&] {
                      ExecuteAndWait(
                          {.Program = row.Program, .Arguments = row.Arguments, .WorkingDirectory = QuakeDir});
                  }),
                  row.Message);
}

// Far more than the system passes to a program: the start fails with the system's error in words, the message
// shows the beginning of the line, and nothing runs.
TEST_F(ProcessStartTest, AnArgumentListBeyondTheSystemsLimitIsReportedInWords)
{
    const QString engine = WriteEngine(QuakeDir, "quake");
    // Each argument has 65,536 characters, under Linux's limit of 128 KiB for a single string, so
    // it is the total that is too large and not one argument.
    const QStringList arguments(
        128, QString(qsizetype{64} * 1024, u'x'));   // 8 MiB: more than Linux passes at any stack size

    const QString message =
        ErrorOf([&] { ExecuteAndWait({.Program = "quake", .Arguments = arguments, .WorkingDirectory = QuakeDir}); });

    EXPECT_TRUE(message.startsWith(R"(Failed to execute ""quake" xxxx)")) << message.left(100).toStdString();
    // The ellipsis stands where the line was cut, inside the closing quote, and the error follows
    // it whole; the size check below keeps millions of characters out of the message.
    EXPECT_TRUE(message.endsWith(QStringLiteral("x\u2026\", error code: 7 (Argument list too long).")))
        << message.right(100).toStdString();
    EXPECT_LT(message.size(), 3000);
    EXPECT_FALSE(QFile::exists(Records + "/ran"));
}

TEST_F(ProcessStartTest, AWorkingDirectoryThatIsGoneFailsTheStart)
{
    WriteEngine(QuakeDir, "quake");

    // The program is given by its full path and exists, so error 2 can only come from the missing
    // working directory.
    EXPECT_EQ(ErrorOf([&] {
                  ExecuteAndWait(
                      {.Program = QuakeDir + "/quake", .Arguments = {"-x"}, .WorkingDirectory = Temp.filePath("gone")});
              }),
              R"(Failed to execute "")" + QuakeDir + R"(/quake" -x", error code: 2 (No such file or directory).)");
    EXPECT_FALSE(QFile::exists(Records + "/ran"));
}

// The child changes into its working directory before the program starts: every relative path must already
// have been resolved against the launcher's own current directory.
TEST_F(ProcessStartTest, RelativePathsAreTakenFromTheLaunchersCurrentDirectory)
{
    ASSERT_TRUE(QDir::setCurrent(Temp.path()));
    const QString quake = QFileInfo(QuakeDir).fileName();   // relative to the launcher's current directory
    const QString inQuake = WriteEngine(QuakeDir, "quake");
    const QString engines = Folder("engines");
    const QString engine = WriteEngine(engines, "quake");
    WriteEngine(Folder(quake + "/engines"), "quake");   // where the paths would lead from the working directory
    SetSearchPath({Folder("empty")});
    // The first row looks a bare name up in a relative working directory. In the second, a path
    // resolved too late would run the decoy in the Quake folder. In the third, "launcher" holds no
    // engine, so the relative fallback has to serve, and from there it would lead nowhere.
    const struct {
        QString Program, WorkingDirectory, Fallback, Ran;
    } cases[] = {
        {"quake", quake, "", inQuake},
        {"./engines/quake", quake, "", engine},
        {"quake", "launcher", "engines/quake", engine},
    };
    for (const auto& row : cases) {
        // Without this, the record of the previous row could pass for a run of this one.
        QFile::remove(Records + "/ran");
        EXPECT_EQ(ExecuteAndWait(
                      {.Program = row.Program, .WorkingDirectory = row.WorkingDirectory, .FallbackFile = row.Fallback})
                      .ExitCode,
                  7u)
            << row.Program.toStdString();
        EXPECT_EQ(Record("ran"), row.Ran) << row.Program.toStdString();
        EXPECT_EQ(Record("directory"), CanonicalPath(row.WorkingDirectory)) << row.Program.toStdString();
    }
}

TEST_F(ProcessStartTest, FallbackFileStartsAnEngineOutsideTheLookupPlaces)
{
    const QString engine = WriteEngine(Folder("engines"), "quake");
    SetSearchPath({Folder("empty")});

    const TStart start{.Program = "quake", .Arguments = {"-x"}, .WorkingDirectory = QuakeDir, .FallbackFile = engine};
    EXPECT_EQ(ProgramFile(start), engine);
    EXPECT_EQ(ExecuteAndWait(start).ExitCode, 7u);
    EXPECT_EQ(Record("ran"), engine);
    EXPECT_EQ(RecordedArguments(), QStringList({"-x"}));
    EXPECT_EQ(Record("directory"), CanonicalPath(QuakeDir));

    // The same start now gives another file: the lookup is made anew for each call and is not
    // remembered in the start.
    const QString found = WriteEngine(QuakeDir, "quake");
    EXPECT_EQ(ProgramFile(start), found);
    ExecuteAndWait(start);
    EXPECT_EQ(Record("ran"), found) << "a program the lookup finds wins over the fallback";
}

TEST_F(ProcessStartTest, FallbackFileServesOnlyItsOwnName)
{
    const QString engines = Folder("engines");
    const QString engine = WriteEngine(engines, "quake");
    const QString notExecutable = engines + "/locked";
    WriteFileBytes(notExecutable, "#!/bin/sh\n", NotExecutable);
    SetSearchPath({Folder("empty")});

    // Runs one program name with one fallback and returns the error text; the arguments and the
    // working directory stay the same, so the cases differ only in these two.
    const auto errorOf = [&](const QString& program, const QString& fallback) {
        return ErrorOf([&] {
            ExecuteAndWait(
                {.Program = program, .Arguments = {"-x"}, .WorkingDirectory = QuakeDir, .FallbackFile = fallback});
        });
    };
    EXPECT_EQ(errorOf("glquake", engine),
              QString(R"(Failed to execute ""glquake" -x", error code: 2 (No such file or directory).)"));
    EXPECT_EQ(errorOf("quake", engines + "/missing/quake"),
              QString(R"(Failed to execute ""quake" -x", error code: 2 (No such file or directory).)"));
    EXPECT_EQ(errorOf("", engine), QString(R"(Failed to execute """ -x", error code: 2 (No such file or directory).)"));
    // The fallback has the right name and exists, so it is taken although it cannot run. The
    // message then shows the fallback's path in place of the bare name, and the system's error 13
    // in place of "not found".
    EXPECT_EQ(errorOf("locked", notExecutable),
              R"(Failed to execute "")" + notExecutable + R"(" -x", error code: 13 (Permission denied).)");
    EXPECT_FALSE(QFile::exists(Records + "/ran"));
}

TEST_F(ProcessStartTest, EngineGameAndMapWithBlanksInTheirNamesStartAsComposed)
{
    const TCommandChoices choices{
        .Engine = WriteEngine(QuakeDir, "my engine"), .Game = "my mod", .Map = "space map", .Window = true};

    // The names pass through ComposeCommand and EngineStart before the program starts, so a blank
    // that split a name at either step would show up as an extra argument.
    EXPECT_EQ(ExecuteAndWait(EngineStart(ComposeCommand(choices), QuakeDir)).ExitCode, 7u);
    EXPECT_EQ(Record("ran"), choices.Engine);
    EXPECT_EQ(RecordedArguments(), QStringList({"-game", "my mod", "-window", "+map", "space map"}));
}

TEST_F(ProcessStartTest, ProgramEndedBySignalReturnsTheSignal)
{
    // In the shell, $$ is the script's own process number, so the script kills itself; SIGKILL
    // cannot be caught, so no exit code of its own can follow.
    WriteScript(QuakeDir, "crasher", "kill -KILL $$\n");

    const TProcessEnd end = ExecuteAndWait({.Program = "crasher", .WorkingDirectory = QuakeDir});
    EXPECT_EQ(end.Signal, SIGKILL);
    EXPECT_EQ(end.SignalName, "Killed");
}

TEST_F(ProcessStartTest, ProgramWritesToTheLaunchersOwnStreams)
{
    // 4194304 bytes are 4 MiB, far more than a pipe holds, so a start that put an unread pipe in
    // place of the stream would block the script.
    WriteScript(QuakeDir, "noisy", "head -c 4194304 /dev/zero\nprintf complaint >&2\n");
    const QString outPath = Temp.filePath("stdout");
    const QString errPath = Temp.filePath("stderr");

    // Text still buffered would otherwise be written after the switch and land in the files whose
    // contents are checked.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    const int out = ::open(QFile::encodeName(outPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(QFile::encodeName(errPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(out);
    ::close(err);
    // ErrorOf hands a failure back as text, so the real streams are put back in any case and the
    // checks below print to them.
    const QString failure = ErrorOf([&] { ExecuteAndWait({.Program = "noisy", .WorkingDirectory = QuakeDir}); });
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);

    EXPECT_EQ(failure, NoError);
    EXPECT_EQ(QFileInfo(outPath).size(), 4194304);
    QFile errors(errPath);
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_EQ(errors.readAll(), "complaint");
}

TEST_F(ProcessStartTest, TheEngineRunsAsAJobWhileTheOwnersEventsGoOn)
{
    WriteScript(QuakeDir, "waiter", WaitForRecord("go") + "echo played; exit 3\n");
    const QString log = Temp.filePath("engine.log");
    QObject owner;
    std::optional<TJobEnd<TEngineRun>> end;
    RunJob(&owner, EngineRunJob({.Program = "waiter", .WorkingDirectory = QuakeDir}, log),
           [&](TJobEnd<TEngineRun> ended) { end.emplace(std::move(ended)); });
    // Only the owner's event loop can release the program, and the job's end comes from it too.
    QTimer::singleShot(0, [&] { WriteFileBytes(Records + "/go", "", NotExecutable); });
    // These 30 seconds outlast the script's own limit of about 20, so a program that was not
    // released still ends and shows "gave up" in its record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 30000));

    EXPECT_EQ(Record("result"), "released");
    ASSERT_TRUE(end->Done()) << end->Reason().toStdString();
    EXPECT_EQ(end->Result().End.ExitCode, 3u);
    // The message joins the exit code with what the program printed, here without its final
    // newline, while the log keeps the output as it was written.
    EXPECT_EQ(end->Result().EndMessage, "The engine ended with exit code 3.\n\nplayed");
    EXPECT_EQ(end->Result().LogFailure, QString());
    EXPECT_EQ(ReadFileBytes(log), "played\n");

    // A start that fails ends the job failed, with the sentence the player reads.
    end.reset();
    // The end was emptied just before; otherwise the wait below would return at once with the
    // result of the first job.
    RunJob(&owner, EngineRunJob({.Program = "nowhere", .WorkingDirectory = QuakeDir}, log),
           [&](TJobEnd<TEngineRun> ended) { end.emplace(std::move(ended)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 30000));
    ASSERT_TRUE(end->Failed());
    EXPECT_EQ(end->Reason(), "Failed to execute \"\"nowhere\"\", error code: 2 (No such file or directory).");
}

TEST_F(ProcessStartTest, QuakeInjectorWithoutJavaSaysSo)
{
    SetSearchPath({Folder("empty")});

    EXPECT_EQ(ErrorOf([&] { StartQuakeInjector(QuakeDir); }),
              "Quake Injector could not be started: no java program was found on the search path (PATH); installing "
              "Java provides one.");
}

TEST_F(ProcessStartTest, QuakeInjectorFailsInAFolderThatIsGone)
{
    const QString bin = Folder("bin");
    // A java that can be found rules out the error about a missing program, so the failure must
    // come from the folder.
    WriteScript(bin, "java", RecordTheRun);
    SetSearchPath({bin});

    const QString message = ErrorOf([&] { StartQuakeInjector(Temp.filePath("gone")); });
    EXPECT_TRUE(message.startsWith("Quake Injector could not be started: ")) << message.toStdString();
    EXPECT_TRUE(message.contains("No such file or directory")) << message.toStdString();
    EXPECT_FALSE(QFile::exists(Records + "/ran"));
}

TEST_F(ProcessStartTest, QuakeInjectorRunsOnItsOwnInTheQuakeFolder)
{
    const QString bin = Folder("bin");
    // The script waits first and records afterwards, and "done" is its last record, so once that
    // file exists the others are complete.
    WriteScript(bin, "java", WaitForRecord("release") + RecordTheRun);
    SetSearchPath({bin});

    StartQuakeInjector(QuakeDir);
    // The tool is still waiting to be released: the start did not wait for it.
    WriteFileBytes(Records + "/release", "", NotExecutable);

    // Not a speed check: the detached tool has no handle to wait on, so watch for its last record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Records + "/done"); }, 60000));
    // Had the start waited for the tool, the release would have come only after the script gave
    // up, and this record would say so.
    EXPECT_EQ(Record("result"), "released");
    EXPECT_EQ(RecordedArguments(), QStringList({"-jar", "quakeinjector.jar"}));
    EXPECT_EQ(Record("directory"), CanonicalPath(QuakeDir));
    EXPECT_EQ(QDir::currentPath(), CanonicalPath(LauncherDir));
}

}   // namespace
