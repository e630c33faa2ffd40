// The search for Quake installations through the registry, the Epic launcher's list and the fixed drives. The
// registry values live in a key of the test's own under HKEY_CURRENT_USER, which the search is pointed at.

#include "InstallationsFixture.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <functional>

#include <windows.h>

namespace {

// The search runs against places that belong to the test: Places() hands it a registry reader that
// puts the test's key in front of the names asked for, and a ProgramData folder and two drive
// roots inside the temporary folder. Found() runs the search on them, so what is installed on the
// machine itself stays out of the results.
class InstallFinderOnWindows : public InstallFinder {
protected:
    void SetUp() override
    {
        FTestKey = QStringLiteral("Software\\Ostryx tests\\") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, Wide(FTestKey)); }

    // Stores a value under the key as the search names it ("HKEY_LOCAL_MACHINE\SOFTWARE\..."), inside the test's key.
    void SetRegistryValue(const QString& key, const QString& name, const QString& text, DWORD type = REG_SZ)
    {
        // Types other than the two texts store these four bytes and ignore text, so the REG_BINARY
        // value in the last test holds this number and not the path passed with it.
        const DWORD number = 7;
        const bool isText = type == REG_SZ || type == REG_EXPAND_SZ;
        // RegSetKeyValueW creates the missing keys of the path. The size is in bytes and counts
        // the closing null: "abc" is stored as (3 + 1) * 2 = 8 bytes.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Wide(FTestKey + "\\" + key), Wide(name), type,
                                  isText ? static_cast<const void*>(text.utf16()) : &number,
                                  isText ? DWORD((text.size() + 1) * sizeof(wchar_t)) : DWORD(sizeof number)),
                  ERROR_SUCCESS);
    }

    TInstallPlaces Places() const
    {
        // The lambda holds a copy of the key, so it does not depend on the fixture object.
        return TInstallPlaces{.ReadRegistry =
                                  [key = FTestKey](const QString& name, const QString& valueName) {
                                      return ReadRegistryText("HKEY_CURRENT_USER\\" + key + "\\" + name, valueName);
                                  },
                              .ProgramData = Native("ProgramData"),
                              .FixedDrives = {Native("C") + "\\", Native("D")}};
    }

    QStringList Found() const { return FindQuakeInstallations(Places()); }

    // The pointer belongs to the QString. For a temporary it is valid until the end of the full
    // expression, so pass it straight to the call and do not keep it.
    static LPCWSTR Wide(const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); }

    QString FTestKey;
};

const QString kGogClassic = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\1435828198");
const QString kGogRerelease = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\1739637082");
const QString kUninstall =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString kUninstall32 =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

TEST_F(InstallFinderOnWindows, SteamIsFoundThroughItsRegistryPathWithEveryLibrary)
{
    // The client stores its path with forward slashes; the older library file lists the further libraries only.
    SteamGame("Steam", "Quake", false);
    MakeFolders(Path("Library without the game/steamapps/common"));
    SteamGame("Library");
    File("Steam/config/libraryfolders.vdf", OlderLibraryFolders({"Library without the game", "Library"}));
    SetRegistryValue("HKEY_CURRENT_USER\\Software\\Valve\\Steam", "SteamPath", Path("Steam").toLower());

    // Both sides are lowered because SteamPath was stored in lower case while the library file
    // keeps its case. The order is part of the check: the client's own folder first, though the
    // library file does not name it, then the further library with the re-release before the base
    // game.
    EXPECT_EQ(Found().join('\n').toLower(),
              Native({"Steam/steamapps/common/Quake", "Library/steamapps/common/Quake/rerelease",
                      "Library/steamapps/common/Quake"})
                  .join('\n')
                  .toLower());
}

TEST_F(InstallFinderOnWindows, EveryRegistryEntryTheEpicListAndTheFixedDrivesAreSearched)
{
    const struct {
        const char* Place;
        std::function<void(const QString& folder)> Name;
    } cases[]{
        {"GOG", [this](const QString& folder) { SetRegistryValue(kGogClassic, "path", folder); }},
        {"GOG re-release", [this](const QString& folder) { SetRegistryValue(kGogRerelease, "path", folder); }},
        {"Steam's uninstall entry",
         [this](const QString& folder) { SetRegistryValue(kUninstall + "Steam App 2310", "InstallLocation", folder); }},
        {"GOG's uninstall entry, 32-bit view, with a trailing separator",
         [this](const QString& folder) {
             SetRegistryValue(kUninstall32 + "1435828198_is1", "InstallLocation", folder + "\\");
         }},
        {"GOG's re-release uninstall entry, an expandable text",
         [this](const QString& folder) {
             SetRegistryValue(kUninstall + "1739637082_is1", "InstallLocation", folder, REG_EXPAND_SZ);
         }},
        {"Epic",
         [this](const QString& folder) {
             File("ProgramData/Epic/UnrealEngineLauncher/LauncherInstalled.dat",
                  "{\"InstallationList\": [{\"AppName\": \"other\"}, {\"InstallLocation\": \"" +
                      QString(folder).replace("\\", "\\\\").toUtf8() + "\", \"AppName\": \"x\"}]}");
         }},
    };
    for (const auto& c : cases) {
        const QString folder = QStringLiteral("Games %1").arg(&c - cases);
        Rerelease(folder);
        // The game already lies in its folder but nothing names it yet. A hit here would mean that
        // it is found some other way, or that the previous case left something behind.
        EXPECT_EQ(Found(), QStringList()) << "before " << c.Place;
        c.Name(Native(folder));
        EXPECT_EQ(Found(), QStringList{Native(folder)}) << c.Place;
        // Both sources are cleared whichever the case used. The next RegSetKeyValueW makes the key
        // anew.
        RegDeleteTreeW(HKEY_CURRENT_USER, Wide(FTestKey));
        QFile::remove(Path("ProgramData/Epic/UnrealEngineLauncher/LauncherInstalled.dat"));
    }

    // The folders of each fixed drive, given with or without the separator at the root's end.
    for (const char* folder : {"C/Quake", "C/Games/Quake", "C/GOG Games/Quake", "D/Quake"}) {
        Game(folder);
        EXPECT_EQ(Found(), QStringList{Native(folder)}) << folder;
        // Without this the next folder would be reported together with this one.
        ASSERT_TRUE(QDir(Path(folder)).removeRecursively());
    }
}

TEST_F(InstallFinderOnWindows, TheSameFolderUnderSeveralNamesIsFoundOnceInTheOrderOfThePlaces)
{
    Game("C/GOG Games/Quake");
    Game("C/Quake");
    SetRegistryValue(kUninstall32 + "1435828198_is1", "InstallLocation", Native("C/GOG Games/Quake") + "\\");
    SetRegistryValue(kGogClassic, "path", Native("C/GOG Games/Quake").toUpper());
    // The GOG key comes before the uninstall entry and the drives, so its upper-case spelling is
    // the one reported. The uninstall entry with its trailing separator and the folder on drive C
    // are the same place and add nothing.
    EXPECT_EQ(Found(), (QStringList{Native("C/GOG Games/Quake").toUpper(), Native("C/Quake")}));
}

TEST_F(InstallFinderOnWindows, NothingIsFoundWhereTheRegistryAndTheFilesNameNoInstallation)
{
    EXPECT_EQ(Found(), QStringList());
    // Values that are not texts, texts that name no game folder, a list that is not JSON.
    Game("elsewhere");
    SetRegistryValue("HKEY_CURRENT_USER\\Software\\Valve\\Steam", "SteamPath", "", REG_DWORD);
    SetRegistryValue(kGogClassic, "path", Native("elsewhere"), REG_BINARY);
    SetRegistryValue(kGogRerelease, "path", "");
    SetRegistryValue(kUninstall + "Steam App 2310", "InstallLocation", Native("missing"));
    File("ProgramData/Epic/UnrealEngineLauncher/LauncherInstalled.dat", "{\"InstallationList\": [");
    // An id1 folder without pak0.pak is no game, even in a place where the drives are searched.
    MakeFolders(Path("C/Quake/id1"));
    EXPECT_EQ(Found(), QStringList());
}

}   // namespace
