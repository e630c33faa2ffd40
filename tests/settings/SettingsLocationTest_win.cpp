// Where the settings file lives on Windows: the local application-data folder, as the system names it.
#include "tests/QStringPrinter.h"

#include "settings/SettingsLocation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

namespace {

TEST(SettingsLocation, OstryxFolderInTheLocalApplicationDataFolder)
{
    wchar_t folder[MAX_PATH];
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)));
    const QString expected = QString::fromWCharArray(folder) + "\\Ostryx\\";
    EXPECT_EQ(UserSettingsFolder(), expected);
    // The folder the user sees as %LOCALAPPDATA%; only read, never written.
    EXPECT_EQ(qEnvironmentVariable("LOCALAPPDATA") + "\\Ostryx\\", expected);
    QTemporaryDir program;
    EXPECT_EQ(SettingsFolder(program.path()), expected);
}

}   // namespace
