// The engine proposed for a Quake folder on Windows.
#include "tests/QStringPrinter.h"
#include "tests/support/TemporaryFolderTest.h"

#include "discovery/EngineGuess.h"

#include <QDir>

namespace {

class EngineGuess : public TTemporaryFolderTest {};

TEST_F(EngineGuess, IsGlquakeExeWhenItIsAFile)
{
    const QString quake = QDir::toNativeSeparators(FDir.path());
    EXPECT_EQ(GuessEngine(quake), QString());
    // Neither another engine, nor the name without its extension, nor a folder counts.
    File("quakespasm.exe");
    File("glquake");
    MakeFolders(Path("glquake.exe"));
    EXPECT_EQ(GuessEngine(quake), QString());
    ASSERT_TRUE(QDir(FDir.path()).rmdir("glquake.exe"));
    // The file system ignores letter case; the guess spells the name its own way.
    File("GLQuake.EXE");
    EXPECT_EQ(GuessEngine(quake), quake + "\\glquake.exe");
    EXPECT_EQ(GuessEngine(quake + "\\"), quake + "\\\\glquake.exe");
}

TEST_F(EngineGuess, OffersEveryEngineOfTheQuakeFolderThenOfTheSearchPathOnce)
{
    const auto native = [this](const QString& relative) { return QDir::toNativeSeparators(Path(relative)); };
    File("quake/Quake_x64_steam.exe");
    File("quake/fteqw");
    MakeFolders(Path("quake/vkquake.exe"));
    File("bin/IronWail.exe");
    File("bin/darkplaces.exe");
    const QString searchPath = native("bin") + ";;" + native("missing") + ";" + native("quake");
    EXPECT_EQ(FindEngines(native("quake"), searchPath),
              (QStringList{native("quake") + "\\Quake_x64_steam.exe", native("bin") + "\\IronWail.exe"}));
}

}   // namespace
