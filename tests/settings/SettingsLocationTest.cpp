// The portable marker: a ".portable" file beside the program keeps the settings beside it.
#include "tests/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsLocation, APortableMarkerBesideTheProgramKeepsTheSettingsThere)
{
    QTemporaryDir program;
    const QString marker = program.filePath(".portable");
    EXPECT_EQ(SettingsFolder(program.path()), UserSettingsFolder());

    WriteFileBytes(marker);
    EXPECT_EQ(SettingsFolder(program.path()), QDir::toNativeSeparators(program.path()) + QDir::separator());

    // Only a file counts: a folder of that name is something else.
    QFile::remove(marker);
    QDir(program.path()).mkdir(".portable");
    EXPECT_EQ(SettingsFolder(program.path()), UserSettingsFolder());
}

}   // namespace
