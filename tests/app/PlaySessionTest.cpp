// Play sessions in the window: the engines offered beside the engine field, the base mods' boxes shown to games that
// need them, reached by their access keys, and a window that keeps its size while they come and go. Each game's own
// values are the choices' (tests/choices/GameMemoryTest.cpp).

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// Works the main window with keys and clicks over a standard Quake folder holding two fake
// engines, then reads the outcome from the widgets, the command line shown, the settings file and
// the arguments an engine recorded. SetUp builds the folder and engines before a test adds its own
// game folders and opens the window on FFirst. Run counts a box as a failure, so a test can go
// straight on to the records.
class PlaySession : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        FFirst = WriteFakeEngine(Quake + "/first-engine");
        FSecond = WriteFakeEngine(Quake + "/second-engine");
    }

    void SetArguments(TMain& w, const QString& text)
    {
        w.edArgs->setFocus();
        w.edArgs->selectAll();
        PressKey(Qt::Key_Backspace);
        Type(text);
    }
    void Run(TMain& w)
    {
        // Set up before the click, since a modal box would hold up ClickButton until something
        // answered it.
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    }
    QStringList Offered(TMain& w) const
    {
        // Reads the completer's source model, which holds the paths whatever the field's text
        // would narrow the popup to.
        const auto* completer = w.fnEngine->Edit()->completer();
        QStringList paths;
        for (int row = 0; row < completer->model()->rowCount(); ++row)
            paths << completer->model()->index(row, 0).data().toString();
        return paths;
    }

    QString FFirst, FSecond;
};

TEST_F(PlaySession, TheEngineListDropsDownByKeyAndButtonAndAnEntryChosenIsTheEngine)
{
    TMain& w = OpenWindowOnQuake(FFirst);
    Run(w);
    // The field is left on the second engine, so finding FFirst in it later shows that the list
    // put it there.
    w.fnEngine->Edit()->setText(FSecond);
    Run(w);
    w.fnEngine->Edit()->setFocus();
    PressKey(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = w.fnEngine->Edit()->completer()->popup();
    ASSERT_TRUE(list->isVisible());
    // The popup shows the completer's filtered model and Offered counts the source model; equal
    // counts mean the path already in the field hides no engine.
    EXPECT_EQ(list->model()->rowCount(), Offered(w).size());
    // The open list takes the keys, as it does for a player.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w.fnEngine->text(), FFirst);
    EXPECT_TRUE(w.edCmdLine->text().startsWith("first-engine")) << w.edCmdLine->text().toStdString();

    const auto buttons = w.fnEngine->findChildren<QToolButton*>();
    const auto listButton = std::find_if(buttons.begin(), buttons.end(),
                                         [](QToolButton* b) { return b->accessibleName() == "Known engines"; });
    ASSERT_NE(listButton, buttons.end());
    ClickButton(*listButton);
    EXPECT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(PlaySession, AGameWhoseTextsNameQuothOffersItsBoxUnderTheRuleOfAtMostOne)
{
    MakeFolders(Quake + "/quoth");
    WriteFileBytes(Quake + "/udob/maps/udob1.bsp");
    // The readme names Quoth but not Nehahra, so one box is expected and the other must stay
    // hidden.
    WriteFileBytes(Quake + "/udob/readme.txt", "Needs Quoth 2.");
    TMain& w = OpenWindowOnQuake(FFirst);
    ClickListEntry(w.lbGames, "mymod");
    EXPECT_TRUE(w.cbQuoth->isHidden());
    ClickButton(w.cbHipnotic);

    ClickListEntry(w.lbGames, "udob");
    ASSERT_FALSE(w.cbQuoth->isHidden());
    EXPECT_TRUE(w.cbNehahra->isHidden());
    ClickButton(w.cbHipnotic);
    // Starting from the list shows that the access key both moves the focus and ticks the box.
    w.lbGames->setFocus();
    PressKey(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(Focused(), w.cbQuoth);
    EXPECT_TRUE(w.cbQuoth->isChecked());
    // The rule is tried in both directions, and Quoth has to end up ticked for the run below.
    ClickButton(w.cbRogue);
    EXPECT_FALSE(w.cbQuoth->isChecked()) << "at most one";
    ClickButton(w.cbQuoth);
    EXPECT_FALSE(w.cbRogue->isChecked());
    EXPECT_TRUE(w.edCmdLine->text().contains("-quoth -game udob")) << w.edCmdLine->text().toStdString();
    Run(w);
    // The base mod's switch comes before the game's; what follows these three is left unchecked.
    EXPECT_EQ(RecordedArguments(FFirst).mid(0, 3), (QStringList{"-quoth", "-game", "udob"}));

    // Another game hides and unticks it; choosing the game again brings its base mod back.
    ClickListEntry(w.lbGames, "mymod");
    EXPECT_TRUE(w.cbQuoth->isHidden());
    // A box that was hidden but left ticked would still put its switch on mymod's command line.
    EXPECT_FALSE(w.edCmdLine->text().contains("-quoth"));
    ClickListEntry(w.lbGames, "udob");
    EXPECT_TRUE(w.cbQuoth->isChecked());
    EXPECT_TRUE(ReadSettingsFile().contains("<Game Name=\"udob\" Engine=\"" + FFirst.toUtf8() +
                                            "\" Arguments=\"\" Expansion=\"quoth\"/>"));
}

TEST_F(PlaySession, TheWindowKeepsItsWidthWhetherABaseModsBoxIsShownOrNot)
{
    MakeFolders(Quake + "/quoth");
    MakeFolders(Quake + "/nehahra");
    WriteFileBytes(Quake + "/udob/maps/udob1.bsp");
    WriteFileBytes(Quake + "/udob/readme.txt", "Needs Quoth 2 or Nehahra.");
    TMain& w = OpenWindowOnQuake(FFirst);
    const int width = w.width();
    ClickListEntry(w.lbGames, "udob");
    // Both must be showing, or an unchanged width would prove nothing.
    ASSERT_FALSE(w.cbQuoth->isHidden());
    ASSERT_FALSE(w.cbNehahra->isHidden());
    EXPECT_EQ(w.width(), width);
    // Both boxes show their whole captions.
    for (const QCheckBox* box : {w.cbQuoth, w.cbNehahra})
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
    ClickListEntry(w.lbGames, "mymod");
    ASSERT_TRUE(w.cbQuoth->isHidden());
    EXPECT_EQ(w.width(), width);
}

}   // namespace
