// The launcher started from a shell to run or list without its window: the engine gets the stored choices with the
// run's overrides and the arguments after "--", the launcher ends with the engine's exit code and says on standard
// error how the engine ended; what cannot run is one line and status 1; the lists are plain lines; nothing is saved.
#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include "settings/LauncherSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Generous: Wine may take seconds to start a program.
constexpr int WaitMs = 60000;

class ShellRunProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();   // the stand-in engine is found beside the test program
        MakeStandardQuake(Quake);
        Engine = WriteFakeEngine(Quake + "/engine");
        QDir().mkpath(QFileInfo(SettingsFile).path());
        TXmlConfig cfg;
        cfg.SetRootName("Configuration");
        cfg.SetFilename(SettingsFile);
        TLauncherSettings values;
        values.QuakeDirectory = QDir::toNativeSeparators(Quake);
        values.EngineExecutable = Engine;
        values.Mode = "(default)";
        values.Bpp32Checked = false;
        StoreLauncherSettings(cfg, values, TLastRun{"mymod", "other", false, false});
        cfg.WriteIfChanged();
        Stored = ReadFileBytes(SettingsFile);
    }

    struct TEnd {
        int ExitCode;
        QString Output, Error;
    };
    TEnd Start(const QStringList& arguments, const QString& engineExitCode = "0")
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", Home.path());
        environment.insert("XDG_CONFIG_HOME", Home.path() + "/config");
        environment.insert("XDG_RUNTIME_DIR", Home.path());
        environment.insert("LOCALAPPDATA", Home.path() + "/config");
        environment.insert("OSTRYX_ENGINE_EXIT_CODE", engineExitCode);
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        launcher.start(OSTRYX_PROGRAM, arguments);
        const bool ended = launcher.waitForFinished(WaitMs);
        if (!ended) {
            launcher.kill();
            launcher.waitForFinished(WaitMs);
        }
        EXPECT_TRUE(ended) << "the launcher runs on";
        return {launcher.exitCode(), QString::fromUtf8(launcher.readAllStandardOutput()),
                QString::fromUtf8(launcher.readAllStandardError())};
    }

    QTemporaryDir Home, QuakeDir;
    const QString Quake = QuakeDir.path();
    const QString SettingsFile = Home.filePath("config/Ostryx/ostryx.cfg");
    QString Engine;
    QByteArray Stored;
};

TEST_F(ShellRunProgram, RunsTheStoredChoicesWithTheOverridesAndEndsAsTheEngineDid)
{
    TEnd end = Start({"-platform", "offscreen", "--run"});
    EXPECT_EQ(end.ExitCode, 0) << end.Error.toStdString();
    EXPECT_EQ(end.Error, "");
    EXPECT_EQ(RecordedArguments(Engine), (QStringList{"-game", "mymod", "+skill", "1", "+map", "other"}));

    end = Start({"-platform", "offscreen", "--run", "--game", "(id1)", "--skill=3", "--", "+set", "name", "a b"}, "3");
    EXPECT_EQ(end.ExitCode, 3);
    EXPECT_EQ(end.Error, "The engine ended with exit code 3.\n");
    EXPECT_EQ(RecordedArguments(Engine), (QStringList{"+skill", "3", "+map", "start", "+set", "name", "a b"}));
    EXPECT_TRUE(QFile::exists(Home.filePath("config/Ostryx/engine.log")));

    end = Start({"-platform", "offscreen", "--run", "--game", "nope"});
    EXPECT_EQ(end.ExitCode, 1);
    EXPECT_EQ(end.Error, "ostryx: There is no game \"nope\" in \"" + QDir::toNativeSeparators(Quake) +
                             "\" (ostryx --list-games lists them).\n");
    EXPECT_EQ(ReadFileBytes(SettingsFile), Stored) << "a run from a shell saves nothing";
}

TEST_F(ShellRunProgram, AMapNameTheConsoleWouldMisreadStartsNothing)
{
    // As a downloaded pak may name it, and a shortcut made before the launcher refused it would run it.
    WriteFileBytes(Quake + "/mymod/pak0.pak", PakWithFiles({{"maps/arena;exec evil.bsp", "map", std::nullopt}}));
    const TEnd end = Start({"-platform", "offscreen", "--run", "--game=mymod", "--map=arena;exec evil"});
    EXPECT_EQ(end.ExitCode, 1);
    EXPECT_EQ(end.Error, "ostryx: The map name \"arena;exec evil\" holds \";\", which the engine would read as a "
                         "second command.\n");
    EXPECT_TRUE(RecordedArguments(Engine).isEmpty()) << RecordedArguments(Engine).join(' ').toStdString();
}

TEST_F(ShellRunProgram, ListsTheGamesAndAGamesMapsOneALine)
{
    TEnd end = Start({"--list-games"});
    EXPECT_EQ(end.ExitCode, 0) << end.Error.toStdString();
    EXPECT_EQ(end.Output, "(all)\n(hipnotic)\n(id1)\n(rogue)\nmymod\n");
    end = Start({"--list-maps", "(id1)"});
    EXPECT_EQ(end.Output, "(start)\ne1m1\ne1m2\n");
    end = Start({"--list-maps"});
    EXPECT_EQ(end.Output, "mymod\nother\n");
    EXPECT_EQ(ReadFileBytes(SettingsFile), Stored);
}

}   // namespace
