/*
 * Gathers candidate folders from the registry, the Epic launcher's list and usual folder names on
 * fixed drives, and passes them to one TFoundInstallations, which keeps those that hold the game.
 * As a folder is taken only once, the order of the calls decides the order of the result. All
 * lookups go through the given TInstallPlaces, so other places can be put in for this machine's.
 */
#include "installations/InstallFinder.h"

#include "filesystem/FileSystem.h"
#include "installations/FoundInstallations.h"

#include <QDir>

#include <windows.h>

namespace {

// The GOG releases: the original, then the re-release.
constexpr const char* kGogGameIds[] = {"1435828198", "1739637082"};

// Keeps an unknown base empty, which Consider ignores; joining it would give a relative path,
// looked up in the current directory.
QString Under(const QString& folder, const QString& relative)
{
    return folder.isEmpty() ? QString() : JoinPath(folder, relative);
}

QStringList FixedDriveRoots()
{
    QStringList roots;
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        // Bit 0 stands for A: a mask of 12 has bits 2 and 3 set and gives C and D.
        if ((drives & (DWORD(1) << letter)) == 0)
            continue;
        const QString root = QString(QChar(u'A' + letter)) + QStringLiteral(":\\");
        // Only fixed drives: a removable or network drive may take seconds to answer, or ask for a disc.
        if (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16())) == DRIVE_FIXED)
            roots.push_back(root);
    }
    return roots;
}

}   // namespace

TInstallPlaces SystemInstallPlaces()
{
    return TInstallPlaces{.ReadRegistry = ReadRegistryText,
                          .ProgramData = qEnvironmentVariable("ProgramData"),
                          .FixedDrives = FixedDriveRoots()};
}

QStringList FindQuakeInstallations(const TInstallPlaces& places)
{
    // A reader that was not set answers like a missing value, so the registry candidates just drop
    // out.
    const auto registry = [&places](const QString& key, const QString& valueName) {
        return places.ReadRegistry ? places.ReadRegistry(key, valueName) : QString();
    };
    TFoundInstallations found;
    // The stored path may use forward slashes.
    found.ConsiderSteam(QDir::toNativeSeparators(
        registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"), QStringLiteral("SteamPath"))));

    for (const char* id : kGogGameIds) {
        found.Consider(
            registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\") + QLatin1String(id),
                     QStringLiteral("path")));
    }
    // The installers' uninstall entries, in the registry's 64-bit and 32-bit views.
    QStringList uninstallEntries{QStringLiteral("Steam App 2310")};
    for (const char* id : kGogGameIds)
        uninstallEntries << QLatin1String(id) + QStringLiteral("_is1");
    // Three entries in two views make six lookups; those that find nothing yield an empty folder
    // and are passed over.
    for (const QString& entry : uninstallEntries) {
        for (const char* software : {"SOFTWARE", "SOFTWARE\\WOW6432Node"}) {
            found.Consider(registry(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QLatin1String(software) +
                                        QStringLiteral("\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + entry,
                                    QStringLiteral("InstallLocation")));
        }
    }

    found.ConsiderJsonList(
        Under(places.ProgramData, QStringLiteral("Epic\\UnrealEngineLauncher\\LauncherInstalled.dat")),
        u"InstallationList", u"InstallLocation");

    // Tried last, as plain guesses: drives C and D give six candidates, from C:\Quake to D:\GOG
    // Games\Quake. A folder the registry already named is not listed again.
    for (const QString& drive : places.FixedDrives) {
        for (const char* folder : {"Quake", "Games\\Quake", "GOG Games\\Quake"})
            found.Consider(QDir(drive).filePath(QString::fromLatin1(folder)));
    }
    return found.Folders();
}
