// Saves that POSIX file systems make easy to build: a sparse file of a gigabyte, a pipe.
#include "SessionsFixture.h"

#include <sys/stat.h>

namespace {

TEST_F(Sessions, HugeOrNonFileSavesAreListedFromWhatTheirStartHolds)
{
    // A gigabyte that takes no disk: the save's text, then a hole.
    File("quake/id1/huge.sav", ClassicSave(SaveComment("Huge", 1, 2), "e2m1"));
    QFile huge(Path("quake/id1/huge.sav"));
    ASSERT_TRUE(huge.resize(qint64(1) << 30));
    // A pipe would hold a reader that waited for a writer forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("quake/id1/pipe.sav")).constData(), 0600), 0);
    const std::vector<TSaveFile> saves = ListSaves(QuakeDir(), "id1", User());
    ASSERT_EQ(saves.size(), 2u);
    const TSaveFile& save = saves[0].Name == u"huge" ? saves[0] : saves[1];
    EXPECT_EQ(save.Header.Title, "Huge");
    EXPECT_EQ(save.Header.Map, "e2m1");
}

}   // namespace
