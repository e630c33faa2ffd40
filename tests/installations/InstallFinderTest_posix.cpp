// The search for Quake installations in a home folder and the folders distributions install into.

#include "InstallationsFixture.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class InstallFinderInHome : public InstallFinder {
protected:
    // The places of a machine whose home and data folders are these of the test's own folder.
    TInstallPlaces Places() const
    {
        return TInstallPlaces{
            .Home = Path("home"), .ConfigHome = Path("home/.config"), .DataFolders = {Path("usr/share/games/quake")}};
    }

    QStringList Found() const { return FindQuakeInstallations(Places()); }

    // A game launcher's list of installed games: an object whose array list holds one object per game.
    static QByteArray JsonList(const char* list, const char* field, const QString& folder)
    {
        return QByteArray("{\"") + list + "\": [{\"appName\": \"1\", \"" + field + "\": \"" + folder.toUtf8() + "\"}]}";
    }
};

TEST_F(InstallFinderInHome, EveryPlaceOfTheHomeAndTheDistributionsFolderIsSearched)
{
    const auto expectFoundAlone = [this](const QString& folder, const QString& place) {
        EXPECT_EQ(Found(), QStringList{Path(folder)}) << place.toStdString();
        for (const char* top : {"home", "games", "usr"})
            ASSERT_TRUE(QDir(Path(top)).removeRecursively());
        EXPECT_EQ(Found(), QStringList());
    };
    EXPECT_EQ(Found(), QStringList());

    // The Steam client's folder, its older link to it, and the two of its Flatpak.
    for (const QString root :
         {"home/.local/share/Steam", "home/.steam/steam", "home/.var/app/com.valvesoftware.Steam/.local/share/Steam",
          "home/.var/app/com.valvesoftware.Steam/.steam/steam"}) {
        SteamGame(root, "Quake", false);
        File(root + "/config/libraryfolders.vdf", "\"libraryfolders\" { }");
        expectFoundAlone(root + "/steamapps/common/Quake", root);
    }
    // Heroic's list of the GOG games it installed, native and as a Flatpak.
    for (const QString heroic : {"home/.config/heroic", "home/.var/app/com.heroicgameslauncher.hgl/config/heroic"}) {
        Game("games/Heroic/Quake");
        File(heroic + "/gog_store/installed.json", JsonList("installed", "install_path", Path("games/Heroic/Quake")));
        expectFoundAlone("games/Heroic/Quake", heroic);
    }
    // Folders that hold the game themselves: GOG's, the engines' own, the distribution's.
    for (const QString folder : {"home/GOG Games/Quake", "home/.quake", "home/.quakespasm", "home/.ironwail",
                                 "home/.vkquake", "usr/share/games/quake"}) {
        Game(folder);
        expectFoundAlone(folder, folder);
    }
}

TEST_F(InstallFinderInHome, InstallationsComeInTheOrderOfThePlacesEachOnce)
{
    // Steam's older link leads to the client's folder, whose own library is also listed by its real path.
    SteamGame("home/.local/share/Steam");
    File("home/.local/share/Steam/config/libraryfolders.vdf", LibraryFolders({"home/.local/share/Steam"}));
    MakeFolders(Path("home/.steam"));
    MakeLink(Path("home/.local/share/Steam"), Path("home/.steam/steam"));
    Game("home/GOG Games/Quake");
    // Heroic lists the GOG folder too, by a path of its own.
    File("home/.config/heroic/gog_store/installed.json",
         JsonList("installed", "install_path", Path("home/GOG Games/../GOG Games/Quake/")));
    Game("home/.quake");
    Game("usr/share/games/quake");

    EXPECT_EQ(Found(), (QStringList{Path("home/.steam/steam/steamapps/common/Quake/rerelease"),
                                    Path("home/.steam/steam/steamapps/common/Quake"), Path("home/GOG Games/Quake"),
                                    Path("home/.quake"), Path("usr/share/games/quake")}));
}

TEST_F(InstallFinderInHome, AHomeWithoutInstallationsFindsNothing)
{
    EXPECT_EQ(Found(), QStringList());   // no home at all
    // Folders of the places, but none holding the game.
    MakeFolders(Path("home/.local/share/Steam/steamapps/common/Quake/id1"));
    File("home/.local/share/Steam/config/libraryfolders.vdf", LibraryFolders({"home/.local/share/Steam"}));
    MakeFolders(Path("home/GOG Games/Quake"));
    File("home/.quake/id1/pak1.pak", "PACK");
    MakeFolders(Path("usr/share/games/quake/id1"));
    EXPECT_EQ(Found(), QStringList());
}

TEST_F(InstallFinderInHome, FilesOfOtherProgramsThatAreBrokenOrNoFilesArePassedOver)
{
    SteamGame("home/.local/share/Steam");
    Game("home/GOG Games/Quake");
    const QString heroicList = Path("home/.config/heroic/gog_store/installed.json");
    const QString steamList = Path("home/.local/share/Steam/config/libraryfolders.vdf");
    const QStringList steam{Path("home/.local/share/Steam/steamapps/common/Quake/rerelease"),
                            Path("home/.local/share/Steam/steamapps/common/Quake")};
    const QString gog = Path("home/GOG Games/Quake");
    const auto remove = [](const QString& path) { QFile::remove(path) || QDir(path).removeRecursively(); };
    const auto fifo = [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
    const struct {
        const char* What;
        std::function<void()> Break;
        QStringList Expected;
    } cases[]{
        {"a list cut short", [&] { WriteFileBytes(heroicList, "{\"installed\": [{\"install_path\": "); },
         steam + QStringList{gog}},
        {"a list of another shape", [&] { WriteFileBytes(heroicList, "[1, 2]"); }, steam + QStringList{gog}},
        {"entries of other types",
         [&] { WriteFileBytes(heroicList, "{\"installed\": [5, {\"install_path\": 7}, \"x\"]}"); },
         steam + QStringList{gog}},
        {"a folder in the list's place", [&] { MakeFolders(heroicList); }, steam + QStringList{gog}},
        {"a list without end", [&] { MakeLink("/dev/zero", heroicList); }, steam + QStringList{gog}},
        {"a pipe without writer", [&] { fifo(heroicList); }, steam + QStringList{gog}},
        // The client's own library counts whatever its list of libraries holds...
        {"a pipe as the library list",
         [&] {
             remove(steamList);
             fifo(steamList);
         },
         steam + QStringList{gog}},
        // ...but without a file in its place the folder is no Steam installation.
        {"a folder as the library list",
         [&] {
             remove(steamList);
             MakeFolders(steamList);
         },
         {gog}},
    };
    for (const auto& c : cases) {
        remove(heroicList);
        remove(steamList);
        MakeFolders(QFileInfo(heroicList).path());
        MakeFolders(QFileInfo(steamList).path());
        WriteFileBytes(steamList, LibraryFolders({"home/.local/share/Steam"}));
        c.Break();
        EXPECT_EQ(Found(), c.Expected) << c.What;
    }
}

}   // namespace
