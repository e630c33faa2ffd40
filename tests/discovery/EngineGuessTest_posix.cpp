// The engine proposed for a Quake folder, among its executable files.
#include "tests/QStringPrinter.h"
#include "tests/support/TemporaryFolderTest.h"

#include "discovery/EngineGuess.h"

#include <QFile>

namespace {

class EngineGuess : public TTemporaryFolderTest {};

constexpr QFileDevice::Permissions kReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// An owner's execute bit is what sets these files apart from kReadWrite ones; the contents are the
// same in the test below.
constexpr QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;

TEST_F(EngineGuess, TakesTheFirstExecutableCandidate)
{
    const auto makeFile = [this](const QString& name, QFileDevice::Permissions permissions) {
        WriteFileBytes(Path(name), "#!/bin/sh\n", permissions);
    };
    EXPECT_EQ(GuessEngine(FDir.path()), QString());
    makeFile("glquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("glquake"));
    // Earlier candidates win, but only as executable regular files; names in any case, spelled as listed.
    makeFile("vkQuake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    // Two entries that must not displace vkQuake: a file without an execute bit and a folder with
    // an engine's name.
    makeFile("IronWail", kReadWrite);
    MakeFolders(Path("quakespasm"));
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    makeFile("vkquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkquake"));
    // The name is joined to the folder as given, so a trailing slash stays and the result has two.
    EXPECT_EQ(GuessEngine(FDir.path() + "/"), FDir.path() + "//vkquake");
}

TEST_F(EngineGuess, OffersEveryEngineOfTheQuakeFolderThenOfTheSearchPathOnce)
{
    WriteFileBytes(Path("quake/Quake_x64_steam"), "", kExecutable);
    WriteFileBytes(Path("quake/fteqw"), "", kExecutable);
    // Without an execute bit glquake must be missing from the list.
    WriteFileBytes(Path("quake/glquake"), "", kReadWrite);
    WriteFileBytes(Path("bin/ironwail"), "", kExecutable);
    WriteFileBytes(Path("bin/darkplaces"), "", kExecutable);
    WriteFileBytes(Path("other/vkquake"), "", kExecutable);
    // Holds an empty entry between the two colons, a missing folder, and the Quake folder again;
    // none of them may add a row.
    const QString searchPath = Path("bin") + "::" + Path("missing") + ":" + Path("other") + ":" + Path("quake");
    // The Quake folder's engines come first, then those of bin and other in search path order.
    // darkplaces is executable as well but is not offered.
    EXPECT_EQ(FindEngines(Path("quake"), searchPath), (QStringList{Path("quake/fteqw"), Path("quake/Quake_x64_steam"),
                                                                   Path("bin/ironwail"), Path("other/vkquake")}));
    // A missing folder with a null search path gives an empty list, not an error.
    EXPECT_EQ(FindEngines(Path("missing"), QString()), QStringList());
}

}   // namespace
