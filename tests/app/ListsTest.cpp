// The Games and Maps lists after a scan, and how the choice of a game drives the expansion boxes.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "widgets/ShownToolTip.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"
#include "tests/support/MapFiles.h"

#include <QAccessible>
#include <QAccessibleTableInterface>

#include <QThread>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Builds game folders on disk, scans them with the window's own Refresh button and reads back the
// lists, expansion boxes and command line. A test writes its files first, then calls Scan(), then
// picks entries by clicking them. A click's effect on selection, boxes and command line is checked
// at once, with no wait. Map titles are the exception: they come from another thread, so
// TitleArrives() must succeed before RowsShown() is compared. State carries over within a test, so
// the order of choices is often part of what is tested.
class Lists : public TQuakeWindowTest {
protected:
    // Uses the window already open, if there is one, so a second call would scan again in the same
    // window. It sees only what is on disk by then; files added later need another click on
    // Refresh.
    TMain& Scan()
    {
        TMain& w = FWindow ? *FWindow : OpenWindow();
        w.fnQuakeDir->Edit()->setText(Quake);
        // Entering the path scans nothing by itself; the click does.
        ClickButton(w.btRefresh);
        return w;
    }

    // FWindow is dereferenced unchecked here and in ChooseMap(), so a window must be open, which
    // Scan() sees to.
    void ChooseGame(const QString& game) { ClickListEntry(FWindow->lbGames, game); }
    void ChooseMap(const QString& map) { ClickListEntry(FWindow->lbMaps, map); }

    // What a row shows: its text, its tool tip and what a screen reader hears beside its name.
    struct TRowShown {
        QString Text;
        QString ToolTip;
        QString Description;
        // Lets EXPECT_EQ compare whole vectors of rows, all three texts of each row included.
        friend bool operator==(const TRowShown&, const TRowShown&) = default;
        // GoogleTest finds this by argument-dependent lookup and prints a differing row as
        // readable text rather than as raw bytes.
        friend void PrintTo(const TRowShown& row, std::ostream* out)
        {
            *out << '{' << row.Text.toStdString() << " | " << row.ToolTip.toStdString() << " | "
                 << row.Description.toStdString() << '}';
        }
    };

    // The description is the role that Qt's accessible list cells hand to a screen reader.
    static std::vector<TRowShown> RowsShown(TSortedListBox* list)
    {
        std::vector<TRowShown> rows;
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            // The description needs no check for a missing value: an invalid QVariant turns into
            // an empty string, as in the row {"e1m2", "", ""}.
            rows.push_back({index.data(Qt::DisplayRole).toString(), ShownToolTip(index.data(Qt::ToolTipRole)),
                            index.data(Qt::AccessibleDescriptionRole).toString()});
        }
        return rows;
    }

    // Titles come from another thread; a generous wait for the one the test knows will come last.
    static bool TitleArrives(TSortedListBox* list, int row)
    {
        // The index is taken once, so the list must not be refilled during the wait: choose the
        // game first, then call this.
        const QModelIndex index = list->model()->index(row, 0);
        // qWaitFor() keeps processing events, without which titles queued for the GUI thread would
        // never reach the list. It returns as soon as the tool tip is there, or false after 20
        // seconds.
        return QTest::qWaitFor([&] { return !index.data(Qt::ToolTipRole).toString().isEmpty(); }, 20000);
    }
};

TEST_F(Lists, DefaultMapIsStartThenTheOnlyMapThenTheGamesOwnName)
{
    // The capitals show that the start map is recognised whatever its case; it is listed as
    // "(start)" all the same.
    WritePak(Quake + "/id1/pak0.pak", {"maps/e1m1.bsp", "maps/START.bsp"});
    WriteFileBytes(Quake + "/single/maps/only.bsp");
    WriteFileBytes(Quake + "/foo/maps/bar.bsp");
    // Matches the folder "foo" but for its case. The selection must keep the file's spelling,
    // "Foo", and pass over "bar", which sorts first.
    WriteFileBytes(Quake + "/foo/maps/Foo.bsp");
    WriteFileBytes(Quake + "/many/maps/a.bsp");
    WriteFileBytes(Quake + "/many/maps/b.bsp");
    TMain& w = Scan();
    EXPECT_EQ(w.lbMaps->SelectedText(), "(start)");

    const struct {
        const char* game;
        // Empty where no rule applies: "many" has two maps, neither of them named start or many.
        const char* selected;
    } cases[]{{"single", "only"}, {"foo", "Foo"}, {"many", ""}};
    for (const auto& c : cases) {
        ChooseGame(c.game);
        EXPECT_EQ(w.lbMaps->SelectedText(), c.selected) << c.game;
    }
}

TEST_F(Lists, NoSelectedMapComposesALineWithoutAMap)
{
    // The line shows what Run starts: never the map of the game chosen before.
    WriteFileBytes(Quake + "/one/maps/only.bsp");
    WriteFileBytes(Quake + "/many/maps/a.bsp");
    WriteFileBytes(Quake + "/many/maps/b.bsp");
    TMain& w = Scan();
    // Chosen first so that "+map only" stands on the line; otherwise the check after "many" could
    // not show that the old map was dropped.
    ChooseGame("one");
    EXPECT_EQ(w.edCmdLine->text(), "-game one " + DesktopSize() + " -bpp 32 +skill 1 +map only");
    ChooseGame("many");
    EXPECT_EQ(w.lbMaps->SelectedIndex(), -1);
    EXPECT_EQ(w.edCmdLine->text(), "-game many " + DesktopSize() + " -bpp 32 +skill 1");
    ChooseMap("b");
    EXPECT_EQ(w.edCmdLine->text(), "-game many " + DesktopSize() + " -bpp 32 +skill 1 +map b");
}

TEST_F(Lists, AnEntryOfAllStartsItsMapInItsOwnGameAndTheBoxesShowItsSwitch)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp", "maps/e1m1.bsp"});
    WritePak(Quake + "/hipnotic/pak0.pak", {"maps/hip1m1.bsp"});
    WritePak(Quake + "/rogue/pak0.pak", {"maps/r1m1.bsp"});
    WriteFileBytes(Quake + "/mymod/maps/mymap.bsp");
    WriteFileBytes(Quake + "/my mod/maps/space map.bsp");
    TMain& w = Scan();
    ChooseGame("(all)");
    QTest::mouseClick(w.cbRogue, Qt::LeftButton);   // the boxes as they stand apply to mods only
    ASSERT_TRUE(w.cbRogue->isChecked());
    // Begins with a space to follow a switch or a game name. For id1 nothing comes before it,
    // hence options.mid(1) below.
    const QString options = " " + DesktopSize() + " -bpp 32 +skill 1";
    const struct {
        const char* entry;
        QString line;
        bool hipnotic, rogue, enabled;   // the boxes show the switch passed; an expansion's own game locks them
    } cases[]{
        {"mymap of mymod", "-rogue -game mymod" + options + " +map mymap", false, true, true},
        {"space map of my mod", "-rogue -game \"my mod\"" + options + " +map \"space map\"", false, true, true},
        {"e1m1 of (id1)", options.mid(1) + " +map e1m1", false, false, false},
        {"hip1m1 of (hipnotic)", "-hipnotic" + options + " +map hip1m1", true, false, false},
        {"r1m1 of (rogue)", "-rogue" + options + " +map r1m1", false, true, false},
        // Back to a mod's map, the boxes are the player's again, unticked as after choosing a mod.
        {"mymap of mymod", "-game mymod" + options + " +map mymap", false, false, true},
    };
    // The cases depend on their order. "mymap of mymod" passes -rogue the first time, from the
    // tick made above, and nothing the last time, because the expansions' own entries in between
    // have cleared that tick.
    for (const auto& c : cases) {
        ChooseMap(c.entry);
        EXPECT_EQ(w.edCmdLine->text(), c.line) << c.entry;
        EXPECT_EQ(w.cbHipnotic->isChecked(), c.hipnotic) << c.entry;
        EXPECT_EQ(w.cbRogue->isChecked(), c.rogue) << c.entry;
        EXPECT_EQ(w.cbHipnotic->isEnabled() && w.cbRogue->isEnabled(), c.enabled) << c.entry;
    }
}

TEST_F(Lists, AGameFolderWhoseNameBeginsWithAParenthesisIsStartedAsAGame)
{
    // Built-in entries such as "(id1)" begin with a parenthesis too, so that character alone must
    // not decide whether -game is passed.
    WriteFileBytes(Quake + "/(weird)mod/maps/w1.bsp");
    TMain& w = Scan();
    ChooseGame("(weird)mod");
    EXPECT_EQ(w.edCmdLine->text(), "-game (weird)mod " + DesktopSize() + " -bpp 32 +skill 1 +map w1");
    ChooseGame("(all)");
    ChooseMap("w1 of (weird)mod");
    EXPECT_EQ(w.edCmdLine->text(), "-game (weird)mod " + DesktopSize() + " -bpp 32 +skill 1 +map w1");
}

TEST_F(Lists, HomeSelectsTheFirstMapOfAListWithoutASelection)
{
    WriteFileBytes(Quake + "/many/maps/a.bsp");
    WriteFileBytes(Quake + "/many/maps/b.bsp");
    TMain& w = Scan();
    ChooseGame("many");
    // With a map already selected, Home would prove nothing.
    ASSERT_EQ(w.lbMaps->SelectedIndex(), -1);
    // Moves the focus to the Maps list first, since Home acts on whichever control has the focus.
    PressKey(Qt::Key_M, Qt::AltModifier);
    PressKey(Qt::Key_Home);
    EXPECT_EQ(w.lbMaps->SelectedText(), "a");
    EXPECT_TRUE(w.edCmdLine->text().endsWith("+map a")) << w.edCmdLine->text().toStdString();
}

TEST_F(Lists, AllListsEveryMapWithItsGameButNoStartMaps)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp", "maps/e1m1.bsp"});
    WriteFileBytes(Quake + "/mymod/maps/mymap.bsp");
    // A mod's own start map is left out as well as id1's: of the four maps written, two remain.
    WriteFileBytes(Quake + "/mymod/maps/start.bsp");
    TMain& w = Scan();
    ChooseGame("(all)");
    EXPECT_EQ(w.lbMaps->Texts(), (QStringList{"e1m1 of (id1)", "mymap of mymod"}));
    EXPECT_EQ(w.lbMaps->SelectedIndex(), -1);
}

TEST_F(Lists, AFolderWithoutGamesStillListsTheBaseGame)
{
    TMain& w = Scan();
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(id1)"}));
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_EQ(w.lbMaps->count(), 0);
    // Passes only if both boxes are disabled; the selected base game locks them as an expansion
    // does.
    EXPECT_FALSE(w.cbHipnotic->isEnabled() || w.cbRogue->isEnabled());
    EXPECT_FALSE(w.cbHipnotic->isChecked() || w.cbRogue->isChecked());
    EXPECT_EQ(w.edCmdLine->text(), DesktopSize() + " -bpp 32 +skill 1");   // no engine, no map yet
}

TEST_F(Lists, BuiltInGamesForceTheExpansionBoxesAndModsReleaseThem)
{
    // An empty folder, with neither archive nor maps, is enough for the expansion to be listed.
    MakeFolders(Quake + "/hipnotic");
    WritePak(Quake + "/rogue/pak0.pak", {"maps/r1m1.bsp"});
    WriteFileBytes(Quake + "/modA/maps/a.bsp");
    WriteFileBytes(Quake + "/modB/maps/b.bsp");
    TMain& w = Scan();

    struct Expect {
        const char* game;
        bool hipnotic, rogue;   // ticked afterwards
        bool enabled;   // both boxes enabled afterwards
    };
    // Leaves its game chosen, so each call starts from the boxes the previous one left. Moving a
    // call changes which transition it tests.
    const auto check = [&](const Expect& e) {
        ChooseGame(e.game);
        EXPECT_EQ(w.cbHipnotic->isChecked(), e.hipnotic) << e.game;
        EXPECT_EQ(w.cbRogue->isChecked(), e.rogue) << e.game;
        EXPECT_EQ(w.cbHipnotic->isEnabled(), e.enabled) << e.game;
        EXPECT_EQ(w.cbRogue->isEnabled(), e.enabled) << e.game;
    };
    check({"(hipnotic)", true, false, false});   // an expansion without maps is listed and forces its box
    EXPECT_EQ(w.lbMaps->count(), 0);
    check({"(rogue)", false, true, false});   // Forced to Forced: both unticked first
    check({"modA", false, false, true});   // Forced to Free: neither ticked
    ClickButton(w.cbHipnotic);
    check({"modB", true, false, true});   // Free to Free: the user's tick stays
    check({"(id1)", false, false, false});   // Free to Forced
    // The tick made by hand before modB does not come back: passing through a game that forces the
    // boxes has cleared it.
    check({"modA", false, false, true});
    // An expansion switch would stand before -game, as in "-rogue -game mymod", so this also shows
    // that none is passed.
    EXPECT_TRUE(w.edCmdLine->text().startsWith("-game modA"));
}

TEST_F(Lists, BrokenArchivesAreNamedInOneMessageAndEverythingElseIsListed)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp"});
    TMain& w = Scan();
    ASSERT_EQ(w.lbMaps->Texts(), QStringList{"(start)"});

    // A damaged pak1 between two good archives of id1; a mod whose only archive ends inside its header.
    WriteFileBytes(Quake + "/id1/pak1.pak", "PACK");
    // Comes after the damaged pak1, so e1m2 is listed only if reading goes on past the failure.
    WritePak(Quake + "/id1/pak2.pak", {"maps/e1m2.bsp"});
    WriteFileBytes(Quake + "/amod/maps/a.bsp");
    WriteFileBytes(Quake + "/amod/pak0.pak", "PACK\x0C\x01");
    WriteFileBytes(Quake + "/zmod/maps/z.bsp");
    // Only the part below the Quake folder gets native separators, to match the message's text.
    // The argument is taken by value because replace() changes it in place.
    const auto archive = [this](QString relative) {
        return Quake + QDir::separator() + relative.replace(u'/', QDir::separator());
    };

    // Must exist before the click: the message box is modal and would otherwise wait for a user.
    TModalAnswerer answerer;
    ClickButton(w.btRefresh);
    ASSERT_EQ(answerer.Shown().size(), 1);
    const TShownBox& box = answerer.Shown().first();
    EXPECT_EQ(box.Text,
              archive("amod/pak0.pak") + ": Stream read error\n" + archive("id1/pak1.pak") + ": Stream read error");
    EXPECT_EQ(box.Icon, int(QMessageBox::NoIcon));
    EXPECT_EQ(box.Buttons, QStringList{"OK"});
    // amod stays listed although its only archive fails, because its maps folder holds a loose
    // map.
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(id1)", "amod", "zmod"}));
    EXPECT_EQ(w.lbMaps->Texts(), (QStringList{"(start)", "e1m2"}));
    ChooseGame("amod");
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{"a"});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Lists, MapNamesInArchivesShowAsUtf8AndReachTheCommandLine)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp"});
    WritePak(Quake + "/obst/pak0.pak", {QString::fromUtf8("maps/\u00E4pfel.bsp")});
    TMain& w = Scan();
    // The game's only map is selected by default, so its name reaches the command line without a
    // click on it.
    ChooseGame("obst");
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{QString::fromUtf8("\u00E4pfel")});
    EXPECT_EQ(w.edCmdLine->text(),
              "-game obst " + DesktopSize() + QString::fromUtf8(" -bpp 32 +skill 1 +map \u00E4pfel"));
}

TEST_F(Lists, MapsShowTheirTitlesAndAreStillNamedByTheirNames)
{
    // Both map versions are covered, and e1m2 has a worldspawn without a message, so it must stay
    // without a title.
    const QList<TStoredFile> id1Maps{
        {"maps/e1m1.bsp", MapBytes(kBsp29Version, EntitiesWithMessage("the Slipgate Complex")), std::nullopt},
        {"maps/e1m2.bsp", MapBytes(kBsp29Version, "{\n\"classname\" \"worldspawn\"\n}\n"), std::nullopt},
        {"maps/start.bsp", MapBytes(kBsp2Version, EntitiesWithMessage("Introduction")), std::nullopt},
    };
    WriteFileBytes(Quake + "/id1/pak0.pak", PakWithFiles(id1Maps));
    // "Deaths" in the console's second set of letters, the high bit set.
    WriteFileBytes(Quake + "/id1/maps/dm1.bsp",
                   MapBytes(kBsp29Version, EntitiesWithMessage("Place of Two \xC4\xE5\xE1\xF4\xE8\xF3")));
    TMain& w = Scan();
    // Row 2 is e1m1, the last row that gets a title. Waiting for row 3, e1m2, would run into the
    // time limit.
    ASSERT_TRUE(TitleArrives(w.lbMaps, 2));
    // The high bit is dropped for display: in dm1's title 0xC4 less 0x80 is 0x44, "D".
    const std::vector<TRowShown> expected{
        {"(start)", "Introduction", "Introduction"},
        {"dm1", "Place of Two Deaths", "Place of Two Deaths"},
        {"e1m1", "the Slipgate Complex", "the Slipgate Complex"},
        {"e1m2", "", ""},
    };
    EXPECT_EQ(RowsShown(w.lbMaps), expected);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.lbMaps);
    // Asks for the same text through Qt's accessibility interface, the way a screen reader would,
    // and not from the model.
    EXPECT_EQ(list->tableInterface()->cellAt(2, 0)->text(QAccessible::Description), "the Slipgate Complex");

    // The name alone stands for the map: type-ahead finds it and the command line starts it.
    w.lbMaps->setFocus();
    Type("e1m1");
    EXPECT_EQ(w.lbMaps->SelectedText(), "e1m1");
    EXPECT_TRUE(w.edCmdLine->text().endsWith("+map e1m1")) << w.edCmdLine->text().toStdString();

    // The "(all)" list titles its entries too.
    ChooseGame("(all)");
    // Start maps are missing from this list, so e1m1 moves up from row 2 to row 1, behind dm1.
    ASSERT_TRUE(TitleArrives(w.lbMaps, 1));
    EXPECT_EQ(RowsShown(w.lbMaps)[1], (TRowShown{"e1m1 of (id1)", "the Slipgate Complex", "the Slipgate Complex"}));
}

TEST_F(Lists, ChoosingAnotherGameDropsTheTitlesOfTheListBefore)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp"});
    QList<TStoredFile> oldMaps;
    // Enough maps that titles are still under way when the game changes, with old rows at each
    // position the new list uses.
    for (int map = 0; map < 300; ++map)
        oldMaps.push_back({"maps/m" + QByteArray::number(map) + ".bsp",
                           MapBytes(kBsp29Version, EntitiesWithMessage("Old " + QByteArray::number(map))),
                           std::nullopt});
    WriteFileBytes(Quake + "/old/pak0.pak", PakWithFiles(oldMaps));
    WriteFileBytes(Quake + "/new/maps/n1.bsp", MapBytes(kBsp29Version, EntitiesWithMessage("New one")));
    // Has no title of its own, so a late title from the old list's row 1 would stay visible here
    // instead of being overwritten.
    WriteFileBytes(Quake + "/new/maps/n2.bsp", MapBytes(kBsp29Version, "{ }"));
    WriteFileBytes(Quake + "/new/maps/n3.bsp", MapBytes(kBsp29Version, EntitiesWithMessage("New three")));
    TMain& w = Scan();

    ChooseGame("old");
    // Meanwhile the reading thread queues titles of the old list that the GUI thread has not taken yet.
    QThread::msleep(200);
    ChooseGame("new");
    // Any tool tip ends this wait, even a wrong one; the comparison of all rows below checks the
    // texts.
    ASSERT_TRUE(TitleArrives(w.lbMaps, 2));
    const std::vector<TRowShown> expected{
        {"n1", "New one", "New one"},
        {"n2", "", ""},
        {"n3", "New three", "New three"},
    };
    EXPECT_EQ(RowsShown(w.lbMaps), expected);
}

TEST_F(Lists, QuakeInjectorButtonFollowsTheToolsPresence)
{
    WriteFileBytes(Quake + "/QuakeInjector.jar");
    TMain& w = Scan();
    EXPECT_TRUE(w.btQuakeInjector->isVisible());
    // Must go before the folder is made: where file names ignore case, the two names are the same
    // and the folder could not be created.
    QFile::remove(Quake + "/QuakeInjector.jar");
    MakeFolders(Quake + "/quakeinjector.jar");   // a folder of that name is not the tool
    ClickButton(w.btRefresh);
    EXPECT_FALSE(w.btQuakeInjector->isVisible());
}

}   // namespace
