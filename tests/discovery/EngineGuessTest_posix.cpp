// The engine proposed for a Quake folder, among its executable files.
#include "tests/QStringPrinter.h"
#include "tests/support/TemporaryFolderTest.h"

#include "discovery/EngineGuess.h"

#include <QFile>

namespace {

class EngineGuess : public TTemporaryFolderTest {};

constexpr QFileDevice::Permissions kReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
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
    makeFile("IronWail", kReadWrite);
    MakeFolders(Path("quakespasm"));
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkQuake"));
    makeFile("vkquake", kExecutable);
    EXPECT_EQ(GuessEngine(FDir.path()), Path("vkquake"));
    EXPECT_EQ(GuessEngine(FDir.path() + "/"), FDir.path() + "//vkquake");
}

}   // namespace
