#include "discovery/EngineGuess.h"
#include "discovery/FileSystem.h"
#include "discovery/QuakeScan.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileServices : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }
    void MakeFile(const QString& relative, QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        WriteBytes(Path(relative), "#!/bin/sh\n");
        QFile::setPermissions(Path(relative), permissions);
    }
    static constexpr QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;

    QTemporaryDir FDir;
};

TEST_F(FileServices, JoinPathAddsOneSeparatorAndNormalisesNothing)
{
    EXPECT_EQ(PathSeparator(), u'/');
    EXPECT_EQ(JoinPath("a/", "b"), "a//b");
    EXPECT_EQ(JoinPath("", "b"), "/b");
    EXPECT_EQ(JoinPath("/q/mods", "x y"), "/q/mods/x y");
}

TEST_F(FileServices, ExistenceTestsFollowLinks)
{
    MakeFolders(Path("folder"));
    MakeFile("file");
    MakeLink(Path("folder"), Path("folderLink"));
    MakeLink(Path("file"), Path("fileLink"));
    MakeLink(Path("nowhere"), Path("danglingLink"));
    struct TCase {
        const char* Name;
        bool Folder;
        bool File;
    };
    const TCase cases[] = {
        {"folder", true, false}, {"file", false, true},          {"folderLink", true, false},
        {"fileLink", false, true}, {"danglingLink", false, false}, {"missing", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FolderExists(Path(c.Name)), c.Folder);
        EXPECT_EQ(FileExists(Path(c.Name)), c.File);
    }
    EXPECT_FALSE(FolderExists(""));
    EXPECT_FALSE(FileExists(Path("file") + QChar(u'\0') + "x"));
}

TEST_F(FileServices, QuakeInjectorIsAFileOfThatNameInAnyCase)
{
    EXPECT_FALSE(QuakeInjectorPresent(FDir.path()));
    MakeFolders(Path("quakeinjector.jar"));
    EXPECT_FALSE(QuakeInjectorPresent(FDir.path()));
    QTemporaryDir other;
    WriteBytes(other.filePath("QuakeInjector.JAR"), "jar");
    EXPECT_TRUE(QuakeInjectorPresent(other.path()));
    EXPECT_TRUE(QuakeInjectorPresent(other.path() + "/"));
    EXPECT_FALSE(QuakeInjectorPresent(other.filePath("missing")));
}

TEST_F(FileServices, GuessEngineTakesFirstExecutableCandidate)
{
    EXPECT_EQ(GuessEngine(FDir.path()), QString());
    MakeFile("glquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("glquake"));
    // Earlier candidates win, but only as executable regular files; names in any case, spelled as listed.
    MakeFile("vkQuake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    MakeFile("IronWail");
    MakeFolders(Path("quakespasm"));
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    MakeFile("vkquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkquake"));
    EXPECT_EQ(GuessEngine(FDir.path() + "/"), FDir.path() + "//vkquake");
}

} // namespace
