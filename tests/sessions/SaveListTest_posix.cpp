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

TEST_F(Sessions, EverySaveOfAFullFolderCarriesItsOwnHeader)
{
    // Enough saves to be read in several rounds, a pipe among them that gives no start.
    for (int number = 0; number < 40; ++number)
        File(QString("quake/id1/s%1.sav").arg(number),
             ClassicSave(SaveComment("Level " + QByteArray::number(number), number, 99),
                         "m" + QByteArray::number(number)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("quake/id1/s17pipe.sav")).constData(), 0600), 0);
    const std::vector<TSaveFile> saves = ListSaves(QuakeDir(), "id1", User());
    ASSERT_EQ(saves.size(), 41u);
    for (const TSaveFile& save : saves) {
        SCOPED_TRACE(save.Name.toStdString());
        if (save.Name == u"s17pipe") {
            EXPECT_EQ(save.Header.Title, "");
            continue;
        }
        const QString number = save.Name.mid(1);
        EXPECT_EQ(save.Header.Title, "Level " + number);
        EXPECT_EQ(save.Header.Kills, number + "/99");
        EXPECT_EQ(save.Header.Map, "m" + number);
    }
}

}   // namespace
