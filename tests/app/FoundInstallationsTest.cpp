// A launcher without a Quake directory finds the installations of the machine: the first start takes the first
// one as if the player had typed it, and the field offers all of them. A launcher that knows its folder searches
// nothing.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "widgets/ShownToolTip.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {

class FoundInstallations : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        // Two installations in places the search knows, in the order it offers them: on Windows the folders on a
        // fixed drive, elsewhere the GOG folder of the home before the engines' own folders.
#ifdef Q_OS_WIN
        const QStringList relative{"Games/Quake", "GOG Games/Quake"};
#else
        const QStringList relative{"GOG Games/Quake", ".quake"};
#endif
        for (const QString& folder : relative)
            Installations << QDir::toNativeSeparators(FInstallPlaces.path() + "/" + folder);
        MakeStandardQuake(Installations[0]);
        WritePak(Installations[1] + "/id1/pak0.pak", {"maps/dm1.bsp"});
    }

    static QByteArray StoredQuakeDirectory(const QString& folder)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Configuration>\r\n  <Game QuakeDirectory=\"" +
               folder.toUtf8() + "\"/>\r\n</Configuration>\r\n";
    }

    static QStringList Offered(const TMain& w)
    {
        const QCompleter* completer = w.fnQuakeDir->Edit()->completer();
        QStringList offered;
        for (int row = 0; completer && row < completer->model()->rowCount(); ++row)
            offered << completer->model()->index(row, 0).data().toString();
        return offered;
    }

    static bool OfferIsOpen(const TMain& w)
    {
        const QCompleter* completer = w.fnQuakeDir->Edit()->completer();
        return completer && QTest::qWaitFor([completer] { return completer->popup()->isVisible(); }, 1000);
    }

    QStringList Installations;
};

TEST_F(FoundInstallations, AFirstStartTakesTheFirstAsIfTypedGuessingTheEngineScanningAndSaving)
{
    const QString engine = QDir::toNativeSeparators(WriteFakeEngine(Installations[0] + "/glquake"));
    TMain& w = OpenWindow();

    EXPECT_EQ(FInstallationSearches, 1);
    EXPECT_EQ(w.fnQuakeDir->text(), Installations[0]);
    EXPECT_EQ(w.fnEngine->text(), engine);
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_EQ(w.lbMaps->Texts(), (QStringList{"(start)", "e1m1", "e1m2"}));
    EXPECT_TRUE(w.edCmdLine->text().endsWith("+map start")) << w.edCmdLine->text().toStdString();
    EXPECT_TRUE(ReadSettingsFile().contains("QuakeDirectory=\"" + Installations[0].toUtf8() + "\""))
        << ReadSettingsFile().constData();
    // The other one stays on offer.
    EXPECT_EQ(Offered(w), Installations);
}

TEST_F(FoundInstallations, AnEmptiedFieldIsNotFilledButOffersEveryInstallationWhenClicked)
{
    const QByteArray stored = StoredQuakeDirectory("");
    WriteSettingsFile(stored);
    TMain& w = OpenWindow();
    EXPECT_TRUE(w.fnQuakeDir->text().isEmpty());
    EXPECT_EQ(w.lbGames->count(), 0);
    EXPECT_EQ(ReadSettingsFile(), stored);
    EXPECT_EQ(Offered(w), Installations);
    // A click into the empty field drops the list down.
    QTest::mouseClick(w.fnQuakeDir->Edit(), Qt::LeftButton);
    ASSERT_TRUE(OfferIsOpen(w));

    // Every entry is cut in the middle where it is too long, and shows its whole path as tool tip.
    QAbstractItemView* list = w.fnQuakeDir->Edit()->completer()->popup();
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    for (int row = 0; row < Installations.size(); ++row)
        EXPECT_EQ(ShownToolTip(list->model()->index(row, 0).data(Qt::ToolTipRole)), Installations[row]);

    // Choosing the second with the keyboard accepts it, as the browse dialog does: scanned and saved at once.
    TModalAnswerer answerer;
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.fnQuakeDir->text(), Installations[1]);
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{"dm1"});
    EXPECT_TRUE(ReadSettingsFile().contains("QuakeDirectory=\"" + Installations[1].toUtf8() + "\""));
    EXPECT_TRUE(answerer.Shown().isEmpty())
        << "the Enter that chose is no Run: " << answerer.Texts().join('|').toStdString();
}

TEST_F(FoundInstallations, ChoosingAnotherInstallationWithTheMouseScansItAtOnce)
{
    TMain& w = OpenWindow();
    ASSERT_EQ(w.fnQuakeDir->text(), Installations[0]);
    w.fnQuakeDir->Edit()->selectAll();
    PressKey(Qt::Key_Q, Qt::AltModifier);
    PressKey(Qt::Key_Delete);
    QTest::mouseClick(w.fnQuakeDir->Edit(), Qt::LeftButton);
    ASSERT_TRUE(OfferIsOpen(w));
    QAbstractItemView* list = w.fnQuakeDir->Edit()->completer()->popup();
    const QModelIndex second = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    EXPECT_EQ(w.fnQuakeDir->text(), Installations[1]);
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{"dm1"});
    EXPECT_TRUE(ReadSettingsFile().contains("QuakeDirectory=\"" + Installations[1].toUtf8() + "\""));
}

TEST_F(FoundInstallations, TheOfferDropsDownWhenThePlayerMovesIntoTheEmptyField)
{
    TMain& w = OpenWindow();
    ASSERT_EQ(w.fnQuakeDir->text(), Installations[0]);
    // A field that holds a folder drops nothing down.
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Q, Qt::AltModifier);
    EXPECT_FALSE(OfferIsOpen(w));

    // Emptied and left, the field offers the list when the player comes back.
    w.fnQuakeDir->Edit()->selectAll();
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(OfferIsOpen(w));
}

TEST_F(FoundInstallations, AStoredFolderIsKeptAndNothingIsSearched)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    WritePak(other.path() + "/id1/pak0.pak", {"maps/q1.bsp"});
    // Whether or not the stored folder still exists.
    for (const QString& stored : {QDir::toNativeSeparators(other.path()), Installations[0] + "-gone"}) {
        WriteSettingsFile(StoredQuakeDirectory(stored));
        FInstallationSearches = 0;
        TMain& w = OpenWindow();
        EXPECT_EQ(FInstallationSearches, 0) << stored.toStdString();
        EXPECT_EQ(w.fnQuakeDir->text(), stored);
        EXPECT_EQ(w.fnQuakeDir->Edit()->completer(), nullptr);
        w.close();
    }
}

TEST_F(FoundInstallations, AFirstStartThatFindsNothingLeavesTheFieldEmptyAndSavesNothing)
{
    for (const QString& folder : Installations)
        ASSERT_TRUE(QDir(folder).removeRecursively());
    TMain& w = OpenWindow();
    EXPECT_EQ(FInstallationSearches, 1);
    EXPECT_TRUE(w.fnQuakeDir->text().isEmpty());
    EXPECT_EQ(w.fnQuakeDir->Edit()->completer(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
}

}   // namespace
