// The file services against the Windows API: native paths, folder links and the engine guess.
#include "DiscoveryFixtures.h"

#include "discovery/EngineGuess.h"
#include "discovery/FileSystem.h"

#include <QDir>

namespace {

TEST_F(FileServices, ExistenceTestsTakeNativePathsInAnyCase)
{
    MakeFolders(Path("Folder"));
    File("File.txt");
    const QString native = QDir::toNativeSeparators(FDir.path());
    ExpectExistence({
        {native + "\\Folder", true, false},
        {native + "\\FOLDER\\", true, false},
        {native + "\\file.TXT", false, true},
        {native.left(3), true, false},   // the drive's root, "C:\"
        {native + "\\Folder\\missing", false, false},
    });
}

TEST_F(FileServices, ExistenceTestsFollowFolderLinks)
{
    MakeFolders(Path("folder"));
    try {
        MakeFolderLink(Path("folder"), Path("link"));
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    EXPECT_TRUE(FolderExists(Path("link")));
    EXPECT_FALSE(FileExists(Path("link")));
}

TEST_F(FileServices, GuessEngineIsGlquakeExeWhenItIsAFile)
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

}   // namespace
