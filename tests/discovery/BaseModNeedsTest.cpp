// Which base mod a game folder is played on: its folder must be there and the game's text files must name it.
#include "tests/support/TemporaryFolderTest.h"

#include "discovery/BaseModNeeds.h"

namespace {

class BaseModNeedsOfAGame : public TTemporaryFolderTest {};

TEST_F(BaseModNeedsOfAGame, TheBaseModsFolderAndTheGamesOwnTextBothCount)
{
    File("quake/id1/pak0.pak");
    File("quake/udob/readme.TXT", "Needs QUOTH 2 to play.");
    File("quake/neh1/notes.txt", "A Nehahra episode; not for quoth's monsters.");
    File("quake/plain/readme.txt", "A map.");
    File("quake/udob/quoth.cfg", "");   // not a text file it reads
    const QString quake = Path("quake");

    // Without the base mods' folders nothing is needed, whatever the texts say.
    EXPECT_EQ(BaseModNeeds(quake, "udob"), TBaseModNeeds{});

    MakeFolders(Path("quake/Quoth"));
    MakeFolders(Path("quake/nehahra"));
    const struct {
        const char* Game;
        TBaseModNeeds Expected;
    } cases[] = {
        {"udob", {.Quoth = true}},
        {"neh1", {.Quoth = true, .Nehahra = true}},
        {"plain", {}},
        {"missing", {}},
        {"quoth", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Game);
        EXPECT_EQ(BaseModNeeds(quake, row.Game), row.Expected);
    }
}

TEST_F(BaseModNeedsOfAGame, OnlyTheStartOfAHugeTextIsRead)
{
    MakeFolders(Path("quake/quoth"));
    QByteArray text(qsizetype{64} * 1024, 'x');
    File("quake/late/readme.txt", text + "quoth");
    File("quake/early/readme.txt", "quoth" + text);
    EXPECT_FALSE(BaseModNeeds(Path("quake"), "late").Quoth);
    EXPECT_TRUE(BaseModNeeds(Path("quake"), "early").Quoth);
}

}   // namespace
