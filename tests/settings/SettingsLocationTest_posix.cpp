// Where the settings file lives on POSIX systems.
#include "tests/QStringPrinter.h"

#include "settings/SettingsLocation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsLocation, OstryxFolderInTheUsersConfigurationFolder)
{
    QTemporaryDir dir;
    QTemporaryDir program;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // The environment belongs to the whole process, so the old value goes back at the end; EXPECT
    // checks, unlike ASSERT ones, let a failed test still reach that line.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(UserSettingsFolder(), dir.path() + "/Ostryx/");
    EXPECT_EQ(SettingsFolder(program.path()), dir.path() + "/Ostryx/");
    qputenv("XDG_CONFIG_HOME", saved);
}

}   // namespace
