// The file services on POSIX: the separator, links, and the engine guess among executable files.
#include "DiscoveryFixtures.h"

#include "discovery/EngineGuess.h"
#include "discovery/FileSystem.h"

#include <QFile>

namespace {

constexpr QFileDevice::Permissions kReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;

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
    File("file");
    MakeLink(Path("folder"), Path("folderLink"));
    MakeLink(Path("file"), Path("fileLink"));
    MakeLink(Path("nowhere"), Path("danglingLink"));
    struct TCase {
        const char* Name;
        bool Folder;
        bool File;
    };
    const TCase cases[] = {
        {"folderLink", true, false},
        {"fileLink", false, true},
        {"danglingLink", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FolderExists(Path(c.Name)), c.Folder);
        EXPECT_EQ(FileExists(Path(c.Name)), c.File);
    }
}

TEST_F(FileServices, GuessEngineTakesFirstExecutableCandidate)
{
    const auto makeFile = [this](const QString& name, QFileDevice::Permissions permissions) {
        File(name, "#!/bin/sh\n");
        QFile::setPermissions(Path(name), permissions);
    };
    EXPECT_EQ(GuessEngine(FDir.path()), QString());
    makeFile("glquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("glquake"));
    // Earlier candidates win, but only as executable regular files; names in any case, spelled as listed.
    makeFile("vkQuake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    makeFile("IronWail", kReadWrite);
    MakeFolders(Path("quakespasm"));
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    makeFile("vkquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkquake"));
    EXPECT_EQ(GuessEngine(FDir.path() + "/"), FDir.path() + "//vkquake");
}

} // namespace
