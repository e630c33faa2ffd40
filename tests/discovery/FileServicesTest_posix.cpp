// The file services on POSIX: links, and the engine guess among executable files.
#include "DiscoveryFixtures.h"

#include "discovery/EngineGuess.h"
#include "discovery/FileSystem.h"

#include <QFile>

namespace {

constexpr QFileDevice::Permissions kReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Adds execute bits and leaves out the write bit; the guess below turns on the execute bit.
constexpr QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;

TEST_F(FileServices, ExistenceTestsFollowLinks)
{
    MakeFolders(Path("folder"));
    File("file");
    MakeLink(Path("folder"), Path("folderLink"));
    MakeLink(Path("file"), Path("fileLink"));
    // The link itself exists but its target does not. It must count as neither folder nor file,
    // which shows that the target decides and not the entry.
    MakeLink(Path("nowhere"), Path("danglingLink"));
    ExpectExistence({
        {Path("folderLink"), true, false},
        {Path("fileLink"), false, true},
        {Path("danglingLink"), false, false},
    });
}

TEST_F(FileServices, GuessEngineTakesFirstExecutableCandidate)
{
    // Path makes the name absolute within the temporary folder, so expected guesses are spelled
    // with Path as well.
    const auto makeFile = [this](const QString& name, QFileDevice::Permissions permissions) {
        WriteFileBytes(Path(name), "#!/bin/sh\n", permissions);
    };
    EXPECT_EQ(GuessEngine(FDir.path()), QString());
    makeFile("glquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("glquake"));
    // Earlier candidates win, but only as executable regular files; names in any case, spelled as listed.
    makeFile("vkQuake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    // Neither a plain file without an execute bit nor a folder may take the place of vkQuake, so
    // the guess stays the same.
    makeFile("IronWail", kReadWrite);
    MakeFolders(Path("quakespasm"));
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    makeFile("vkquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkquake"));
    // The slash already at the end is kept and another is added before the name.
    EXPECT_EQ(GuessEngine(FDir.path() + "/"), FDir.path() + "//vkquake");
}

}   // namespace
