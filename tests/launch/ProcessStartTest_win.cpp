// The process start on Windows, against the system's own CreateProcessW: the command line the engine receives
// and how its C runtime splits it, its working directory, the lookup, the fallback file, batch files, the limits of
// the command line and of the working folder, the errors, and the Quake Injector handed to the program associated
// with .jar files. The fake engines are copies of the stand-in engine, which records all of that beside itself.

#include "ProcessStartFixture.h"

#include "launch/CommandLine.h"
#include "launch/EngineRun.h"
#include "launch/EngineStart.h"
#include "launch/ProcessStart.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>

namespace {

bool RunsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Makes `program "<file>"` the command that opens .jar files, registered for the whole machine as a Java
// installer does it (Wine's view of the classes does not take the current user's own), and takes it away again.
class TJarAssociation {
public:
    explicit TJarAssociation(const QString& program)
    {
        const std::wstring command =
            (QLatin1Char('"') + QDir::toNativeSeparators(program) + QStringLiteral("\" \"%1\"")).toStdWString();
        const bool registered =
            SetDefault(L"Software\\Classes\\.jar", ClassName) &&
            SetDefault(std::wstring(L"Software\\Classes\\") + ClassName + L"\\shell\\open\\command", command);
        if (!registered) {
            Remove();
            throw std::runtime_error("cannot register the .jar association");
        }
    }
    ~TJarAssociation() { Remove(); }

private:
    static bool SetDefault(const std::wstring& key, const std::wstring& value)
    {
        return RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, REG_SZ, value.c_str(),
                               DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    static void Remove()
    {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.jar");
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(L"Software\\Classes\\") + ClassName).c_str());
    }

    static constexpr const wchar_t* ClassName = L"OstryxTest.jarfile";
};

// The fake engines are copies of the stand-in engine, which records its runs beside itself.
using ProcessStartTest = TProcessStartFixture;

// The working directory a run in folder reports.
QString Native(const QString& folder)
{
    return QDir::toNativeSeparators(QDir(folder).absolutePath());
}

// The system's own texts as the messages show them; Wine has texts of its own.
QString NotFoundText()
{
    return RunsUnderWine() ? "File not found" : "The system cannot find the file specified";
}

TEST_F(ProcessStartTest, TheEngineGetsItsArgumentsQuotedOnlyWhereNeededAndRunsInTheWorkingDirectory)
{
    const QString engine = WriteFakeEngine(QuakeDir + "/myquake");
    const QStringList arguments = {"-game", "my mod", "", R"(C:\Quake\)", R"(say "hi")", R"(a\b)", "%PATH%", "x&y"};

    EXPECT_EQ(ExecuteAndWait({.Program = "myquake", .Arguments = arguments, .WorkingDirectory = QuakeDir}).ExitCode,
              0u);

    EXPECT_EQ(RecordedCommandLine(engine), R"("myquake" -game "my mod" "" C:\Quake\ "say \"hi\"" a\b %PATH% x&y)");
    EXPECT_EQ(RecordedArguments(engine), arguments);
    EXPECT_EQ(RecordedWorkingDirectory(engine), Native(QuakeDir));
    EXPECT_EQ(QDir::currentPath(), LauncherDir) << "the launcher's own directory changed";

    ForgetRecords(engine);
    const TCommandChoices choices{.Engine = "myquake", .Game = "my mod", .Map = "space map"};
    EXPECT_EQ(ExecuteAndWait(EngineStart(ComposeCommand(choices), QuakeDir)).ExitCode, 0u);
    EXPECT_EQ(RecordedArguments(engine), QStringList({"-game", "my mod", "+map", "space map"}));
}

TEST_F(ProcessStartTest, ReturnsTheExitCodeOnceTheEngineHasEndedAndItsJobLetsTheOwnersEventsGoOn)
{
    WriteFakeEngine(QuakeDir + "/myquake");
    const QString release = Temp.filePath("release");
    const TEngineBehaviour waiting({{"OSTRYX_ENGINE_EXIT_CODE", "7"},
                                    {"OSTRYX_ENGINE_WAIT_FOR", QDir::toNativeSeparators(release).toLocal8Bit()}});
    QObject owner;
    std::optional<TJobEnd<TEngineRun>> end;
    RunJob(&owner,
           EngineRunJob({.Program = "myquake", .Arguments = {"-x"}, .WorkingDirectory = QuakeDir},
                        Temp.filePath("engine.log")),
           [&](TJobEnd<TEngineRun> ended) { end.emplace(std::move(ended)); });
    // Only the owner's event loop can release the engine, and the job's end comes from it too.
    QTimer::singleShot(0, [&] { QFile(release).open(QIODevice::WriteOnly); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 60000));
    ASSERT_TRUE(end->Done()) << end->Reason().toStdString();
    EXPECT_EQ(end->Result().End.ExitCode, 7u);
}

// Which of the copies ran: the one that wrote its records.
QString WhichRan(const QStringList& copies)
{
    QStringList ran;
    for (const QString& copy : copies)
        if (!RecordedCommandLine(copy).isEmpty())
            ran << copy;
    return ran.join(QLatin1Char('|'));
}

TEST_F(ProcessStartTest, LookupGoesThroughTheLaunchersFolderThenTheWorkingDirectoryThenTheSearchPath)
{
    const QString name = "ostryx-lookup-engine";   // a name no system folder holds
    const QString bin = Folder("bin");
    SetSearchPath({Folder("empty"), bin});
    QStringList copies{WriteFakeEngine(LauncherDir + "/" + name)};   // the launcher's current directory: never used
    const auto run = [&](const QString& program) {
        for (const QString& copy : copies)
            ForgetRecords(copy);
        EXPECT_EQ(
            ErrorOf([&] { ExecuteAndWait({.Program = program, .Arguments = {"-x"}, .WorkingDirectory = QuakeDir}); }),
            NoError)
            << program.toStdString();
        return WhichRan(copies);
    };

    copies << WriteFakeEngine(bin + "/" + name);
    EXPECT_EQ(run(name), copies.last());
    copies << WriteFakeEngine(QuakeDir + "/" + name);
    EXPECT_EQ(run(name), copies.last());
    copies << WriteFakeEngine(QCoreApplication::applicationDirPath() + "/" + name);
    const auto remove = qScopeGuard([&] {
        ForgetRecords(copies.last());
        QFile::remove(copies.last());
    });
    EXPECT_EQ(run(name), copies.last());
    EXPECT_EQ(ProgramFile({.Program = name, .WorkingDirectory = QuakeDir}), copies.last());
    EXPECT_EQ(run(name + ".exe"), copies.last()) << "a name with its extension is taken as it is";
    EXPECT_EQ(RecordedCommandLine(copies.last()), "\"" + name + ".exe\" -x");
}

TEST_F(ProcessStartTest, FallbackFileStartsAnEngineOutsideTheLookupPlaces)
{
    const QString engine = WriteFakeEngine(Folder("engines") + "/myquake");
    SetSearchPath({Folder("empty")});
    const TStart start{
        .Program = "myquake.exe", .Arguments = {"-x"}, .WorkingDirectory = QuakeDir, .FallbackFile = engine};

    EXPECT_EQ(ProgramFile(start), engine);
    EXPECT_EQ(ExecuteAndWait(start).ExitCode, 0u);
    EXPECT_EQ(RecordedCommandLine(engine), "\"" + QDir::toNativeSeparators(engine) + "\" -x");
    EXPECT_EQ(RecordedArguments(engine), QStringList{"-x"});
    EXPECT_EQ(RecordedWorkingDirectory(engine), Native(QuakeDir));

    ForgetRecords(engine);
    const QString found = WriteFakeEngine(QuakeDir + "/myquake");
    ExecuteAndWait(start);
    EXPECT_EQ(WhichRan({engine, found}), found) << "a program the lookup finds wins over the fallback";

    EXPECT_EQ(
        ErrorOf([&] {
            ExecuteAndWait(
                {.Program = "glquake.exe", .Arguments = {"-x"}, .WorkingDirectory = QuakeDir, .FallbackFile = engine});
        }),
        R"(Failed to execute ""glquake.exe" -x", error code: 2 ()" + NotFoundText() + ").");
}

struct TFailureCase {
    QString Program;
    QStringList Arguments;
    QString Message;
};

TEST_F(ProcessStartTest, FailedStartsReportTheSystemsErrorCodeAndText)
{
    WriteFakeEngine(QuakeDir + "/my.engine.exe");   // "my.engine" has an extension: no ".exe" is added
    QDir(QuakeDir).mkdir("folder.exe");
    const QString broken = QuakeDir + "/broken.exe";
    WriteFileBytes(broken, "neither a script nor a program\r\n");
    SetSearchPath({Folder("empty")});
    const QString notFound = ", error code: 2 (" + NotFoundText() + ").";
    // The system's text names the file it could not run.
    const QString badFormat = RunsUnderWine() ? "Bad EXE format for " + QDir::toNativeSeparators(broken)
                                              : QDir::toNativeSeparators(broken) + " is not a valid Win32 application";
    const std::vector<TFailureCase> cases = {
        {"nosuch", {"-game", "x"}, R"(Failed to execute ""nosuch" -game x")" + notFound},
        {"nosuch", {"+map", "%2", "-x", "%1"}, R"(Failed to execute ""nosuch" +map %2 -x %1")" + notFound},
        {"", {"-window", "+map", "start"}, R"(Failed to execute """ -window +map start")" + notFound},
        {"my.engine", {}, R"(Failed to execute ""my.engine"")" + notFound},
        {"folder", {}, R"(Failed to execute ""folder"")" + notFound},
        {R"(.\nosuch)", {}, R"(Failed to execute "".\nosuch"")" + notFound},
        {"broken", {"-x"}, R"(Failed to execute ""broken" -x", error code: 193 ()" + badFormat + ")."},
    };
    for (const TFailureCase& row : cases)
        EXPECT_EQ(ErrorOf([&] {
                      ExecuteAndWait(
                          {.Program = row.Program, .Arguments = row.Arguments, .WorkingDirectory = QuakeDir});
                  }),
                  row.Message);
}

TEST_F(ProcessStartTest, AWorkingDirectoryThatIsGoneFailsTheStart)
{
    const QString bin = Folder("bin");
    const QString engine = WriteFakeEngine(bin + "/myquake");
    SetSearchPath({bin});
    const QString text = RunsUnderWine() ? "Directory name invalid" : "The directory name is invalid";

    EXPECT_EQ(ErrorOf([&] {
                  ExecuteAndWait(
                      {.Program = "myquake", .Arguments = {"-x"}, .WorkingDirectory = Temp.filePath("gone")});
              }),
              R"(Failed to execute ""myquake" -x", error code: 267 ()" + text + ").");
    EXPECT_EQ(WhichRan({engine}), "");
}

// A batch file that hands its arguments on to the stand-in engine beside it, as a batch engine does.
QString WriteBatchEngine(const QString& path)
{
    WriteFakeEngine(QFileInfo(path).path() + "/engine");
    WriteFileBytes(path, "@\"%~dp0engine.exe\" %*\r\n");
    return QFileInfo(path).path() + "/engine.exe";
}

TEST_F(ProcessStartTest, BatchEnginesGetTheirArgumentsAsText)
{
    const QStringList arguments = {
        "x&echo>pwned.txt",          "a|b", "a>b", "a<b", "a^b", "(x)", "!PATH!", "two words", "", R"(C:\Quake\)",
        QStringLiteral("Qu\u00e4ke")};
    for (const QString name : {"Run.BAT", "run.cmd"}) {
        const QString engine = WriteBatchEngine(QuakeDir + "/" + name);

        const QString failure = ErrorOf([&] {
            EXPECT_EQ(ExecuteAndWait({.Program = name, .Arguments = arguments, .WorkingDirectory = QuakeDir}).ExitCode,
                      0u);
        });

        EXPECT_EQ(failure, NoError) << name.toStdString();
        EXPECT_EQ(RecordedArguments(engine), arguments) << name.toStdString();
        EXPECT_EQ(RecordedWorkingDirectory(engine), Native(QuakeDir)) << name.toStdString();
        EXPECT_FALSE(QFile::exists(QuakeDir + "/pwned.txt")) << name.toStdString();
        ForgetRecords(engine);
    }
}

// What no quoting keeps from cmd.exe is refused with the argument and the reason; nothing starts.
TEST_F(ProcessStartTest, BatchEnginesRefuseArgumentsCmdWouldReadAsCommands)
{
    const QString engine = WriteBatchEngine(QuakeDir + "/run.bat");
    const QString pwned = QDir::toNativeSeparators(QuakeDir + "/pwned.txt");
    const QString quote = "would take its double quote as the end of the quoting and run what follows as commands.";
    const QString percent = "would expand its percent sign as a variable.";
    const QString lineBreak = "would end the command at its line break.";
    const struct {
        QString Argument, Reason;
    } cases[] = {
        {"x&echo>\"" + pwned + "\"", quote}, {"\"", quote},       {"%PATH%", percent}, {"100%", percent},
        {"a\nb&echo>pwned.txt", lineBreak},  {"a\rb", lineBreak},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(
            ErrorOf([&] {
                ExecuteAndWait({.Program = "run.bat", .Arguments = {"-x", row.Argument}, .WorkingDirectory = QuakeDir});
            }),
            "Cannot pass the argument \"" + row.Argument + "\" to a batch file: cmd.exe " + row.Reason);
    }
    EXPECT_EQ(WhichRan({engine}), "");
    EXPECT_FALSE(QFile::exists(pwned));

    const QString percentEngine = WriteBatchEngine(Folder("100%") + "/run.bat");
    EXPECT_EQ(ErrorOf([&] { ExecuteAndWait({.Program = Temp.filePath("100%/run.bat")}); }),
              "Cannot run the batch file \"" + QDir::toNativeSeparators(Temp.filePath("100%/run.bat")) +
                  "\": cmd.exe " + percent);
    EXPECT_EQ(WhichRan({percentEngine}), "");
}

TEST_F(ProcessStartTest, CommandLinesLongerThanWindowsPassesAreRefused)
{
    const QString engine = WriteFakeEngine(QuakeDir + "/myquake");
    // "myquake" in quotes and a blank take 10 characters; the terminating null takes one of the 32,767.
    const QString longest(32766 - 10, u'x');
    const auto start = [&](const QString& argument) {
        return TStart{.Program = "myquake", .Arguments = {argument}, .WorkingDirectory = QuakeDir};
    };

    EXPECT_EQ(ExecuteAndWait(start(longest)).ExitCode, 0u);
    EXPECT_EQ(RecordedArguments(engine), QStringList{longest});

    ForgetRecords(engine);
    EXPECT_EQ(ErrorOf([&] { ExecuteAndWait(start(longest + u'x')); }),
              "The command line is longer than Windows can pass to a program (32,767 characters).");
    EXPECT_EQ(WhichRan({engine}), "");

    const QString batchEngine = WriteBatchEngine(QuakeDir + "/run.bat");
    EXPECT_EQ(ErrorOf([&] {
                  ExecuteAndWait(
                      {.Program = "run.bat", .Arguments = {QString(8191, u'x')}, .WorkingDirectory = QuakeDir});
              }),
              "The command line is longer than cmd.exe can pass to a batch file (8,191 characters).");
    EXPECT_EQ(WhichRan({batchEngine}), "");
}

// A folder nested below QuakeDir until its path is at least length characters long.
QString FolderOfLength(const QString& quakeDir, qsizetype length)
{
    QString folder = quakeDir;
    while (folder.size() < length)
        folder += "/" + QString(20, u'q');
    MakeFolders(folder);
    return folder;
}

QString ShortForm(const QString& path)
{
    const std::wstring extended = L"\\\\?\\" + QDir::toNativeSeparators(path).toStdWString();
    wchar_t buffer[32768];
    const DWORD length = GetShortPathNameW(extended.c_str(), buffer, 32768);
    return length > 0 && length < 32768 ? QString::fromWCharArray(buffer + 4, int(length) - 4) : QString();
}

// The long form of a path within MAX_PATH.
QString LongForm(const QString& path)
{
    wchar_t buffer[32768];
    const DWORD length = GetLongPathNameW(QDir::toNativeSeparators(path).toStdWString().c_str(), buffer, 32768);
    return length > 0 && length < 32768 ? QString::fromWCharArray(buffer, int(length)) : QString();
}

// CreateProcessW takes no working folder longer than MAX_PATH: the engine runs in the folder's short form when that
// fits, and is refused in words when not. (An engine whose own path is that long is started by its short form as
// well; Wine starts no program whose long path is beyond MAX_PATH, whatever form it is given in, so the engine
// lies elsewhere here.)
TEST_F(ProcessStartTest, QuakeFoldersBeyondTheWorkingFolderLimitRunByTheirShortForm)
{
    const QString folder = FolderOfLength(QuakeDir, 300);
    const QString engine = WriteFakeEngine(Folder("engines") + "/myquake");
    const TStart start{
        .Program = "myquake.exe", .Arguments = {"-x"}, .WorkingDirectory = folder, .FallbackFile = engine};

    const QString failure = ErrorOf([&] { ExecuteAndWait(start); });

    if (ShortForm(folder).size() > MAX_PATH - 2) {   // a volume without short names
        EXPECT_EQ(failure,
                  "The Quake folder's path is longer than Windows allows for a working folder (260 characters).");
        return;
    }
    EXPECT_EQ(failure, NoError);
    EXPECT_EQ(RecordedArguments(engine), QStringList{"-x"});
    EXPECT_EQ(LongForm(RecordedWorkingDirectory(engine)), Native(folder));
}

TEST_F(ProcessStartTest, AQuakeFolderWhoseShortFormIsTooLongIsRefused)
{
    const QString engine = WriteFakeEngine(Folder("engines") + "/myquake");
    const QString folder = FolderOfLength(QuakeDir, 1000);   // some 50 levels: beyond the limit in any form
    ASSERT_GT(ShortForm(folder).size(), MAX_PATH - 2);

    EXPECT_EQ(ErrorOf([&] { ExecuteAndWait({.Program = engine, .WorkingDirectory = folder}); }),
              "The Quake folder's path is longer than Windows allows for a working folder (260 characters).");
    EXPECT_EQ(WhichRan({engine}), "");
}

TEST_F(ProcessStartTest, QuakeInjectorReachesTheProgramAssociatedWithJarFilesInTheQuakeFolder)
{
    if (!RunsUnderWine())
        GTEST_SKIP() << "registers a .jar file association for the machine, which only Wine's test prefix may get";
    const QString jar = QuakeDir + "/quakeinjector.jar";
    WriteFileBytes(jar);
    const QString tool = WriteFakeEngine(Folder("java") + "/javaw");
    const TJarAssociation association(tool);

    StartQuakeInjector(QuakeDir);

    // Not a speed check: the tool runs on its own, with no handle to wait on, so watch for its last record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RecordedWorkingDirectory(tool).isEmpty(); }, 60000));
    EXPECT_EQ(CanonicalPath(RecordedWorkingDirectory(tool)), CanonicalPath(QuakeDir));
    const QStringList arguments = RecordedArguments(tool);
    ASSERT_EQ(arguments.size(), 1) << arguments.join('|').toStdString();
    EXPECT_EQ(CanonicalPath(arguments.first()), CanonicalPath(jar));
    EXPECT_EQ(QDir::currentPath(), LauncherDir) << "the launcher's own directory changed";
}

TEST_F(ProcessStartTest, QuakeInjectorWithoutAJarAssociationSaysSo)
{
    if (!RunsUnderWine())
        GTEST_SKIP() << "needs a machine where no program is associated with .jar files, as Wine's test prefix is";
    WriteFileBytes(QuakeDir + "/quakeinjector.jar");

    EXPECT_EQ(ErrorOf([&] { StartQuakeInjector(QuakeDir); }),
              "Quake Injector could not be started: no program is associated with .jar files; installing Java makes "
              "one.");
}

TEST_F(ProcessStartTest, QuakeInjectorInAFolderThatIsGoneFails)
{
    const QString message = ErrorOf([&] { StartQuakeInjector(Temp.filePath("gone")); });

    EXPECT_TRUE(message.startsWith("Quake Injector could not be started: ")) << message.toStdString();
}

}   // namespace
