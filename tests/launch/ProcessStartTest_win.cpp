// The process start on Windows, against the system's own CreateProcessW: the command line the engine receives
// and how its C runtime splits it, its working directory, the lookup, the fallback file, the errors, and the
// Quake Injector handed to the program associated with .jar files. The fake engines are copies of the stand-in
// engine, which records all of that beside itself.

#include "ProcessStartFixture.h"

#include "launch/CommandLine.h"
#include "launch/ProcessStart.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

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

struct TArgumentCase {
    const char* Name;
    QString Arguments;
    QStringList Received;   // argv after the program, as the engine's C runtime splits the line
};

TEST_F(ProcessStartTest, TheEngineReceivesTheLineAsItStandsAndRunsInTheWorkingDirectory)
{
    const QString engine = WriteFakeEngine(QuakeDir + "/myquake");
    const std::vector<TArgumentCase> cases = {
        {"blanks", "-game  mymod   -window", {"-game", "mymod", "-window"}},
        {"double quotes", R"(+set x "a b" "" +y)", {"+set", "x", "a b", "", "+y"}},
        {"backslashes",
         R"(-path "C:\Quake\\" say \"hi\" a\\b c\)",
         {"-path", R"(C:\Quake\)", "say", R"("hi")", R"(a\\b)", R"(c\)"}},
        {"game and map with blanks, as composed",
         SplitCommandLine(ComposeCommandLine({.Engine = "myquake", .Game = "my mod", .Map = "space map"}), "myquake")
             .Arguments,
         {"-game", "my mod", "+map", "space map"}},
        {"non-ASCII",
         QStringLiteral("-game Qu\u00e4ke +set name \"\u65e5\u672c \u00fc\""),
         {QStringLiteral("-game"), QStringLiteral("Qu\u00e4ke"), "+set", "name",
          QStringLiteral("\u65e5\u672c \u00fc")}},
        {"percent signs",
         "+set name %USERNAME% +say 100% %% %1",
         {"+set", "name", "%USERNAME%", "+say", "100%", "%%", "%1"}},
        {"no arguments", "", {}},
    };
    for (const TArgumentCase& row : cases) {
        ForgetRecords(engine);
        EXPECT_EQ(ExecuteAndWait("myquake", row.Arguments, QuakeDir).ExitCode, 0u) << row.Name;
        const QString line = row.Arguments.isEmpty() ? QStringLiteral("\"myquake\"") : "\"myquake\" " + row.Arguments;
        EXPECT_EQ(RecordedCommandLine(engine), line) << row.Name;
        EXPECT_EQ(RecordedArguments(engine), row.Received) << row.Name;
        EXPECT_EQ(RecordedWorkingDirectory(engine), Native(QuakeDir)) << row.Name;
    }
    EXPECT_EQ(QDir::currentPath(), LauncherDir) << "the launcher's own directory changed";
}

TEST_F(ProcessStartTest, ReturnsTheExitCodeOnceTheEngineHasEnded)
{
    const QString engine = WriteFakeEngine(QuakeDir + "/myquake");
    const QString release = Temp.filePath("release");
    qputenv("OSTRYX_ENGINE_EXIT_CODE", "7");
    qputenv("OSTRYX_ENGINE_WAIT_FOR", QDir::toNativeSeparators(release).toLocal8Bit());
    const auto unset = qScopeGuard([] {
        qunsetenv("OSTRYX_ENGINE_EXIT_CODE");
        qunsetenv("OSTRYX_ENGINE_WAIT_FOR");
    });
    // Only the launcher's event loop can release the engine.
    bool released = false;
    QTimer::singleShot(0, [&] {
        QFile(release).open(QIODevice::WriteOnly);
        released = true;
    });

    EXPECT_EQ(ExecuteAndWait("myquake", "-x", QuakeDir).ExitCode, 7u);
    EXPECT_TRUE(released);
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
        EXPECT_EQ(ErrorOf([&] { ExecuteAndWait(program, "-x", QuakeDir); }), NoError) << program.toStdString();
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
    EXPECT_EQ(run(name + ".exe"), copies.last()) << "a name with its extension is taken as it is";
    EXPECT_EQ(RecordedCommandLine(copies.last()), "\"" + name + ".exe\" -x");
}

TEST_F(ProcessStartTest, FallbackFileStartsAnEngineOutsideTheLookupPlaces)
{
    const QString engine = WriteFakeEngine(Folder("engines") + "/myquake");
    SetSearchPath({Folder("empty")});

    EXPECT_EQ(ExecuteAndWait("myquake.exe", "-x", QuakeDir, engine).ExitCode, 0u);
    EXPECT_EQ(RecordedCommandLine(engine), "\"" + QDir::toNativeSeparators(engine) + "\" -x");
    EXPECT_EQ(RecordedArguments(engine), QStringList{"-x"});
    EXPECT_EQ(RecordedWorkingDirectory(engine), Native(QuakeDir));

    ForgetRecords(engine);
    const QString found = WriteFakeEngine(QuakeDir + "/myquake");
    ExecuteAndWait("myquake.exe", "-x", QuakeDir, engine);
    EXPECT_EQ(WhichRan({engine, found}), found) << "a program the lookup finds wins over the fallback";

    EXPECT_EQ(ErrorOf([&] { ExecuteAndWait("glquake.exe", "-x", QuakeDir, engine); }),
              R"(Failed to execute ""glquake.exe" -x", error code: 2)");
}

struct TFailureCase {
    QString Program;
    QString Arguments;
    QString Message;
};

TEST_F(ProcessStartTest, FailedStartsReportTheSystemsErrorCode)
{
    WriteFakeEngine(QuakeDir + "/my.engine.exe");   // "my.engine" has an extension: no ".exe" is added
    QDir(QuakeDir).mkdir("folder.exe");
    WriteFileBytes(QuakeDir + "/broken.exe", "neither a script nor a program\r\n");
    SetSearchPath({Folder("empty")});
    const std::vector<TFailureCase> cases = {
        {"nosuch", "-game x", R"(Failed to execute ""nosuch" -game x", error code: 2)"},
        {"nosuch", "+map %2 -x %1", R"(Failed to execute ""nosuch" +map %2 -x %1", error code: 2)"},
        {"", "-window +map start", R"(Failed to execute """ -window +map start", error code: 2)"},
        {"my.engine", "", R"(Failed to execute ""my.engine"", error code: 2)"},
        {"folder", "", R"(Failed to execute ""folder"", error code: 2)"},
        {R"(.\nosuch)", "", R"(Failed to execute "".\nosuch"", error code: 2)"},
        {"broken", "-x", R"(Failed to execute ""broken" -x", error code: 193)"},
    };
    for (const TFailureCase& row : cases)
        EXPECT_EQ(ErrorOf([&] { ExecuteAndWait(row.Program, row.Arguments, QuakeDir); }), row.Message);
}

TEST_F(ProcessStartTest, AWorkingDirectoryThatIsGoneFailsTheStart)
{
    const QString bin = Folder("bin");
    const QString engine = WriteFakeEngine(bin + "/myquake");
    SetSearchPath({bin});

    EXPECT_EQ(ErrorOf([&] { ExecuteAndWait("myquake", "-x", Temp.filePath("gone")); }),
              R"(Failed to execute ""myquake" -x", error code: 267)");   // ERROR_DIRECTORY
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

TEST_F(ProcessStartTest, QuakeInjectorInAFolderThatIsGoneFails)
{
    EXPECT_THROW(StartQuakeInjector(Temp.filePath("gone")), std::runtime_error);
}

}   // namespace
