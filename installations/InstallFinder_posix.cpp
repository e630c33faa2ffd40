#include "installations/InstallFinder.h"

#include "filesystem/FileSystem.h"
#include "installations/FoundInstallations.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString Under(const QString& folder, const QString& relative)
{
    return folder.isEmpty() ? QString() : JoinPath(folder, relative);
}

}   // namespace

TInstallPlaces SystemInstallPlaces()
{
    return TInstallPlaces{.Home = QDir::homePath(),
                          .ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                          .DataFolders = {QStringLiteral("/usr/share/games/quake")}};
}

QStringList FindQuakeInstallations(const TInstallPlaces& places)
{
    const QString& home = places.Home;
    TFoundInstallations found;
    // The client's own folder, its older link to it, and the Flatpak's two.
    for (const char* steamRoot : {".steam/steam", ".local/share/Steam", ".var/app/com.valvesoftware.Steam/.steam/steam",
                                  ".var/app/com.valvesoftware.Steam/.local/share/Steam"})
        found.ConsiderSteam(Under(home, QString::fromLatin1(steamRoot)));

    found.Consider(Under(home, QStringLiteral("GOG Games/Quake")));
    // Heroic, native and as a Flatpak, lists the GOG games it installed.
    for (const QString& heroic : {Under(places.ConfigHome, QStringLiteral("heroic")),
                                  Under(home, QStringLiteral(".var/app/com.heroicgameslauncher.hgl/config/heroic"))})
        found.ConsiderJsonList(Under(heroic, QStringLiteral("gog_store/installed.json")), u"installed",
                               u"install_path");

    // The folders that engines read the game's data from when it is copied there by hand.
    for (const char* userFolder : {".quake", ".quakespasm", ".ironwail", ".vkquake"})
        found.Consider(Under(home, QString::fromLatin1(userFolder)));
    for (const QString& dataFolder : places.DataFolders)
        found.Consider(dataFolder);
    return found.Folders();
}
