// Where saves are found (the game folder and each engine's user folder, whatever their letter case), their order,
// and the header read from each, never more than its first 4 KiB.
#include "SessionsFixture.h"

namespace {

TEST_F(Sessions, SavesOfEveryFolderFamilyNewestFirst)
{
    const QByteArray save = ClassicSave(SaveComment("The Slipgate Complex", 3, 65), "e1m1");
    FileAt("quake/ad/s0.sav", save, 1);
    FileAt("home/.ironwail/ad/s1.sav", save, 2);
    FileAt("home/.vkquake/ad/s2.sav", save, 3);
    FileAt("appdata/vkQuake/ad/s3.sav", save, 4);
    FileAt("home/.quakespasm/ad/s4.sav", save, 5);
    FileAt("home/.local/share/fteqw/ad/s5.sav", save, 6);
    FileAt("profile/Saved Games/Nightdive Studios/Quake/ad/s6.sav", save, 7);
    // Another game's saves, and saves outside any game folder, are not the game's.
    FileAt("quake/id1/s7.sav", save, 8);
    FileAt("home/.ironwail/s8.sav", save, 9);
    EXPECT_EQ(Listed("ad"), QStringList({
                                "s6 rerelease profile/Saved Games/Nightdive Studios/Quake/ad/s6.sav",
                                "s5 fteqw home/.local/share/fteqw/ad/s5.sav",
                                "s4 quakespasm home/.quakespasm/ad/s4.sav",
                                "s3 vkquake appdata/vkQuake/ad/s3.sav",
                                "s2 vkquake home/.vkquake/ad/s2.sav",
                                "s1 ironwail home/.ironwail/ad/s1.sav",
                                "s0 game quake/ad/s0.sav",
                            }));
}

TEST_F(Sessions, SavesOfOneTimeByNameThenOnlySavFiles)
{
    const QByteArray save = ClassicSave(SaveComment("Start", 0, 0), "start");
    FileAt("quake/id1/b.sav", save, 5);
    FileAt("quake/id1/A.SAV", save, 5);
    FileAt("quake/id1/a2.Sav", save, 5);
    FileAt("home/.ironwail/id1/a2.sav", save, 5);
    // Names alike in their first letters, and in all but letter case.
    FileAt("quake/id1/quick10.sav", save, 5);
    FileAt("quake/id1/QUICK9.sav", save, 5);
    FileAt("home/.ironwail/id1/quick.sav", save, 5);
    FileAt("quake/id1/Quick.sav", save, 5);
    FileAt("quake/id1/old.sav", save, 1);
    FileAt("quake/id1/new.sav", save, 9);
    File("quake/id1/notes.txt");
    File("quake/id1/s0.sav.bak");
    MakeFolders(Path("quake/id1/folder.sav"));
    EXPECT_EQ(Listed("id1"), QStringList({
                                 "new game quake/id1/new.sav",
                                 "A game quake/id1/A.SAV",
                                 "a2 ironwail home/.ironwail/id1/a2.sav",
                                 "a2 game quake/id1/a2.Sav",
                                 "b game quake/id1/b.sav",
                                 "quick ironwail home/.ironwail/id1/quick.sav",
                                 "Quick game quake/id1/Quick.sav",
                                 "quick10 game quake/id1/quick10.sav",
                                 "QUICK9 game quake/id1/QUICK9.sav",
                                 "old game quake/id1/old.sav",
                             }));
}

TEST_F(Sessions, GameFolderFoundWhateverItsLetterCase)
{
    File("quake/ID1/s0.sav");
    File("quake/Mods/Foo/s1.sav");
    File("home/.ironwail/id1/s2.sav");
    File("home/.ironwail/mods/foo/s3.sav");
    QStringList listed = Listed("id1") + Listed("mods/foo");
    listed.sort();
    EXPECT_EQ(listed,
              QStringList({"s0 game quake/ID1/s0.sav", "s1 game quake/Mods/Foo/s1.sav",
                           "s2 ironwail home/.ironwail/id1/s2.sav", "s3 ironwail home/.ironwail/mods/foo/s3.sav"}));
    EXPECT_EQ(Listed(QDir::toNativeSeparators("mods/foo")), Listed("mods/foo"));
    EXPECT_EQ(Listed("nosuchgame"), QStringList());
}

TEST_F(Sessions, FolderReachedTwiceIsListedOnce)
{
    // A Quake folder kept in a user folder of an engine, as README files of such engines suggest.
    File("home/.quakespasm/id1/s0.sav");
    EXPECT_EQ(ListSaves(Path("home/.quakespasm"), "id1", User()).size(), 1u);
}

TEST_F(Sessions, EachSaveCarriesItsHeaderAndTime)
{
    FileAt("quake/id1/quick.sav", ClassicSave(SaveComment("The Necropolis", 10, 45), "e1m3", "3"), 42);
    File("quake/id1/cut.sav", ClassicSave(SaveComment("Cut", 0, 1), "e1m1").first(60));
    const std::vector<TSaveFile> saves = ListSaves(QuakeDir(), "id1", User());
    ASSERT_EQ(saves.size(), 2u);
    const TSaveFile& quick = saves[0].Name == u"quick" ? saves[0] : saves[1];
    const TSaveFile& cut = saves[0].Name == u"cut" ? saves[0] : saves[1];
    EXPECT_EQ(quick.Modified, QDateTime::fromSecsSinceEpoch(1700000042, Qt::UTC));
    EXPECT_EQ(quick.Header.Title, "The Necropolis");
    EXPECT_EQ(quick.Header.Kills, "10/45");
    EXPECT_EQ(quick.Header.Map, "e1m3");
    EXPECT_EQ(quick.Header.Skill, 3);
    EXPECT_EQ(cut.Header.Title, "Cut");
    EXPECT_EQ(cut.Header.Map, "");
}

TEST_F(Sessions, HeaderIsReadFromTheFirstFourKiBOnly)
{
    // Blanks after the first spawn parameter put the map line past the first 4 KiB: read whole, the save names
    // its map; read as saves are, it does not.
    QByteArray save = ClassicSave(SaveComment("Far", 0, 1), "e1m1");
    const qsizetype commentEnd = save.indexOf('\n', save.indexOf("kills"));
    save.insert(save.indexOf('\n', commentEnd + 1), QByteArray(kSaveHeaderBytes, ' '));
    ASSERT_EQ(ParseSaveHeader(save).Map, "e1m1");
    File("quake/id1/far.sav", save);
    const std::vector<TSaveFile> saves = ListSaves(QuakeDir(), "id1", User());
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Header.Map, "");
    EXPECT_EQ(saves[0].Header.Title, "Far");
}

}   // namespace
