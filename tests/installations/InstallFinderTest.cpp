// The search for Quake installations, as far as it is the same on every platform: what counts as an installation,
// the Steam client's text files, and the walk over a Steam installation's libraries.

#include "InstallationsFixture.h"

#include "installations/FoundInstallations.h"
#include "installations/KeyValuesText.h"
#include "installations/SteamLibraries.h"

#include <QFile>

namespace {

TEST(KeyValuesText, ReadsBlocksValuesEscapesCommentsAndConditions)
{
    const std::optional<TKeyValues> file = ParseKeyValues("// written by the client\n"
                                                          "\"LibraryFolders\" {\n"
                                                          "  \"1\" \"D:\\\\Games\\\\Steam \\\"X\\\"\"   [$WIN32]\n"
                                                          "  bare value\n"
                                                          "  \"Nested\" { \"path\" \"/mnt/a\" \"apps\" { } }\n"
                                                          "}\n");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Children.size(), 1u);
    const TKeyValues* folders = file->Child(u"libraryfolders");   // keys are found without letter case
    ASSERT_TRUE(folders && folders->IsBlock);
    ASSERT_EQ(folders->Children.size(), 3u);
    EXPECT_EQ(folders->Child(u"1")->Value, "D:\\Games\\Steam \"X\"");
    EXPECT_EQ(folders->Child(u"bare")->Value, "value");
    const TKeyValues* nested = folders->Child(u"NESTED");
    ASSERT_TRUE(nested && nested->IsBlock);
    EXPECT_EQ(nested->Child(u"path")->Value, "/mnt/a");
    EXPECT_TRUE(nested->Child(u"apps")->IsBlock);
    EXPECT_EQ(nested->Child(u"missing"), nullptr);
}

TEST(KeyValuesText, ATextThatIsNotWellFormedGivesNothing)
{
    const QByteArray deep = QByteArray("\"a\" {").repeated(100000) + QByteArray("}").repeated(100000);
    const QByteArray broken[] = {
        "\"a\" \"unterminated",   // the file ends inside a quoted text
        "\"a\"",   // a key without a value
        "\"a\" { \"b\" \"c\"",   // a block left open
        "\"a\" \"b\" }",   // a brace that closes nothing
        "{ \"a\" \"b\" }",   // a block without a key
        "\"a\" { \"b\" }",   // a key without a value inside a block
        deep,   // blocks nested far deeper than any file of the client
    };
    for (const QByteArray& text : broken)
        EXPECT_FALSE(ParseKeyValues(text)) << text.left(40).constData();
    // Nothing at all is a file without entries.
    const std::optional<TKeyValues> empty = ParseKeyValues(" \n// nothing\n");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Children.empty());
}

TEST_F(InstallFinder, AFolderCountsWhenItHoldsTheGamesDataInAnyLetterCase)
{
    const struct {
        const char* File;   // written under the folder; a name ending in "/" is a folder
        bool Counts;
    } cases[]{
        {"id1/pak0.pak", true},  {"Id1/PAK0.PAK", true},   {"QuakeEX.kpf", true}, {"quakeex.KPF", true},
        {"id1/pak1.pak", false}, {"id1/pak0.pak/", false},   // a folder of that name is no archive
        {"id1", false},   // a file of that name is no game folder
        {"QuakeEX.kpf/", false},
    };
    for (const auto& c : cases) {
        const QString folder = QStringLiteral("case%1").arg(&c - cases);
        const QString entry = folder + "/" + c.File;
        if (entry.endsWith('/'))
            MakeFolders(Path(entry));
        else
            File(entry, "data");
        TFoundInstallations found;
        found.Consider(Native(folder));
        EXPECT_EQ(found.Folders(), c.Counts ? QStringList{Native(folder)} : QStringList()) << c.File;
    }
    TFoundInstallations found;
    found.Consider(Native("missing"));
    found.Consider(QString());
    EXPECT_EQ(found.Folders(), QStringList());
}

TEST_F(InstallFinder, SteamGivesEveryLibraryWithTheGameTheRereleaseBeforeTheClassicFolder)
{
    // The client's own library without the game, one with both folders, one without the app, one with the classic
    // folder alone under a name of its own.
    MakeFolders(Path("Steam/steamapps"));
    SteamGame("LibA");
    MakeFolders(Path("LibB/steamapps/common"));
    SteamGame("LibC", "Quake 1", false);
    File("Steam/config/libraryfolders.vdf", LibraryFolders({"Steam", "LibA", "LibB", "LibC"}));

    EXPECT_EQ(SteamQuakeFolders(Native("Steam")),
              Native({"LibA/steamapps/common/Quake/rerelease", "LibA/steamapps/common/Quake",
                      "LibC/steamapps/common/Quake 1"}));
}

TEST_F(InstallFinder, SteamReadsBothFormsOfTheLibraryFileInEitherPlace)
{
    const struct {
        const char* Place;
        bool Older;
    } cases[]{{"config", false}, {"config", true}, {"steamapps", false}, {"steamapps", true}};
    for (const auto& c : cases) {
        const QString root = QStringLiteral("Steam%1").arg(&c - cases);
        const QString library = root + "-library";
        SteamGame(root, "Quake", false);
        SteamGame(library, "Quake", false);
        // The older form leaves the client's own folder out; it is a library all the same.
        File(root + "/" + c.Place + "/libraryfolders.vdf",
             c.Older ? OlderLibraryFolders({library}) : LibraryFolders({root, library}));
        EXPECT_EQ(SteamQuakeFolders(Native(root)),
                  Native({root + "/steamapps/common/Quake", library + "/steamapps/common/Quake"}))
            << c.Place << (c.Older ? " older" : " today's");
    }
}

TEST_F(InstallFinder, SteamNamesNothingFromAFileItCannotUnderstand)
{
    const QString game = Native("Steam/steamapps/common/Quake");
    const QString libraryFile = "Steam/config/libraryfolders.vdf";
    const QString manifest = "Steam/steamapps/appmanifest_2310.acf";
    const struct {
        QString Path;
        QByteArray Bytes;
        QStringList Expected;   // the client's own library counts whatever its library file says
    } cases[]{
        {libraryFile, "\"libraryfolders\" { \"1\" { \"path\" ", {game}},
        {libraryFile, "\"libraryfolders\" \"no block\"", {game}},
        {libraryFile, "\"libraryfolders\" { \"1\" { \"path\" { } } \"2\" \"\" }", {game}},
        {libraryFile, QByteArray("\0\xff\xfe{}{", 6), {game}},
        {manifest, "\"AppState\" { \"installdir\" ", {}},
        {manifest, "\"AppState\" { \"installdir\" { } }", {}},
        {manifest, "\"AppState\" { \"name\" \"Quake\" }", {}},
        // Folder names that would lead out of the library's common folder.
        {manifest, "\"AppState\" { \"installdir\" \"..\" }", {}},
        {manifest, "\"AppState\" { \"installdir\" \"../common/Quake\" }", {}},
        {manifest, "\"AppState\" { \"installdir\" \"..\\\\common\\\\Quake\" }", {}},
    };
    for (const auto& c : cases) {
        File(libraryFile, LibraryFolders({"Steam"}));
        SteamGame("Steam", "Quake", false);
        File(c.Path, c.Bytes);
        EXPECT_EQ(SteamQuakeFolders(Native("Steam")), c.Expected) << c.Bytes.constData();
    }
    // Without a library file the folder is no Steam installation at all.
    QFile::remove(Path(libraryFile));
    EXPECT_EQ(SteamQuakeFolders(Native("Steam")), QStringList());
    EXPECT_EQ(SteamQuakeFolders(Native("nowhere")), QStringList());
}

}   // namespace
