// The Games and Maps lists after a scan, and how the choice of a game drives the expansion boxes.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/FileNameEdit.h"
#include "app/SortedListBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

class Lists : public TQuakeWindowTest {
protected:
    TMain& Scan()
    {
        TMain& w = FWindow ? *FWindow : OpenWindow();
        w.fnQuakeDir->Edit()->setText(Quake);
        ClickButton(w.btRefresh);
        return w;
    }

    void ChooseGame(const QString& game) { ClickListEntry(FWindow->lbGames, game); }
    void ChooseMap(const QString& map) { ClickListEntry(FWindow->lbMaps, map); }
};

TEST_F(Lists, DefaultMapIsStartThenTheOnlyMapThenTheGamesOwnName)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/e1m1.bsp", "maps/START.bsp"});
    WriteFileBytes(Quake + "/single/maps/only.bsp");
    WriteFileBytes(Quake + "/foo/maps/bar.bsp");
    WriteFileBytes(Quake + "/foo/maps/Foo.bsp");
    WriteFileBytes(Quake + "/many/maps/a.bsp");
    WriteFileBytes(Quake + "/many/maps/b.bsp");
    TMain& w = Scan();
    EXPECT_EQ(w.lbMaps->SelectedText(), "(start)");

    const struct {
        const char* game;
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
    ChooseGame("one");
    EXPECT_EQ(w.edCmdLine->text(), "-game one " + DesktopSize() + " -bpp 32 +skill 1 +map only");
    ChooseGame("many");
    EXPECT_EQ(w.lbMaps->SelectedIndex(), -1);
    EXPECT_EQ(w.edCmdLine->text(), "-game many " + DesktopSize() + " -bpp 32 +skill 1");
    ChooseMap("b");
    EXPECT_EQ(w.edCmdLine->text(), "-game many " + DesktopSize() + " -bpp 32 +skill 1 +map b");
}

TEST_F(Lists, AnEntryOfAllStartsItsMapInItsOwnGame)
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
    const QString options = " " + DesktopSize() + " -bpp 32 +skill 1";
    const struct {
        const char* entry;
        QString line;
    } cases[]{
        {"mymap of mymod", "-rogue -game mymod" + options + " +map mymap"},
        {"space map of my mod", "-rogue -game \"my mod\"" + options + " +map \"space map\""},
        {"e1m1 of (id1)", options.mid(1) + " +map e1m1"},
        {"hip1m1 of (hipnotic)", "-hipnotic" + options + " +map hip1m1"},
        {"r1m1 of (rogue)", "-rogue" + options + " +map r1m1"},
    };
    for (const auto& c : cases) {
        ChooseMap(c.entry);
        EXPECT_EQ(w.edCmdLine->text(), c.line) << c.entry;
    }
}

TEST_F(Lists, AllListsEveryMapWithItsGameButNoStartMaps)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp", "maps/e1m1.bsp"});
    WriteFileBytes(Quake + "/mymod/maps/mymap.bsp");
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
    EXPECT_FALSE(w.cbHipnotic->isEnabled() || w.cbRogue->isEnabled());
    EXPECT_FALSE(w.cbHipnotic->isChecked() || w.cbRogue->isChecked());
    EXPECT_EQ(w.edCmdLine->text(), DesktopSize() + " -bpp 32 +skill 1");   // no engine, no map yet
}

TEST_F(Lists, BuiltInGamesForceTheExpansionBoxesAndModsReleaseThem)
{
    MakeFolders(Quake + "/hipnotic");
    WritePak(Quake + "/rogue/pak0.pak", {"maps/r1m1.bsp"});
    WriteFileBytes(Quake + "/modA/maps/a.bsp");
    WriteFileBytes(Quake + "/modB/maps/b.bsp");
    TMain& w = Scan();

    struct Expect {
        const char* game;
        bool hipnotic, rogue;          // ticked afterwards
        bool enabled;                  // both boxes enabled afterwards
    };
    const auto check = [&](const Expect& e) {
        ChooseGame(e.game);
        EXPECT_EQ(w.cbHipnotic->isChecked(), e.hipnotic) << e.game;
        EXPECT_EQ(w.cbRogue->isChecked(), e.rogue) << e.game;
        EXPECT_EQ(w.cbHipnotic->isEnabled(), e.enabled) << e.game;
        EXPECT_EQ(w.cbRogue->isEnabled(), e.enabled) << e.game;
    };
    check({"(hipnotic)", true, false, false});   // an expansion without maps is listed and forces its box
    EXPECT_EQ(w.lbMaps->count(), 0);
    check({"(rogue)", false, true, false});      // Forced to Forced: both unticked first
    check({"modA", false, false, true});         // Forced to Free: neither ticked
    ClickButton(w.cbHipnotic);
    check({"modB", true, false, true});          // Free to Free: the user's tick stays
    check({"(id1)", false, false, false});       // Free to Forced
    check({"modA", false, false, true});
    EXPECT_TRUE(w.edCmdLine->text().startsWith("-game modA"));
}

TEST_F(Lists, BrokenArchivesAreNamedInOneMessageAndEverythingElseIsListed)
{
    WritePak(Quake + "/id1/pak0.pak", {"maps/start.bsp"});
    TMain& w = Scan();
    ASSERT_EQ(w.lbMaps->Texts(), QStringList{"(start)"});

    // A damaged pak1 between two good archives of id1; a mod whose only archive ends inside its header.
    WriteFileBytes(Quake + "/id1/pak1.pak", "PACK");
    WritePak(Quake + "/id1/pak2.pak", {"maps/e1m2.bsp"});
    WriteFileBytes(Quake + "/amod/maps/a.bsp");
    WriteFileBytes(Quake + "/amod/pak0.pak", "PACK\x0C\x01");
    WriteFileBytes(Quake + "/zmod/maps/z.bsp");
    const auto archive = [this](QString relative) {
        return Quake + QDir::separator() + relative.replace(u'/', QDir::separator());
    };

    TModalAnswerer answerer;
    ClickButton(w.btRefresh);
    ASSERT_EQ(answerer.Shown().size(), 1);
    const TShownBox& box = answerer.Shown().first();
    EXPECT_EQ(box.Text, archive("amod/pak0.pak") + ": Stream read error\n" + archive("id1/pak1.pak") + ": Stream read error");
    EXPECT_EQ(box.Icon, int(QMessageBox::NoIcon));
    EXPECT_EQ(box.Buttons, QStringList{"OK"});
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
    ChooseGame("obst");
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{QString::fromUtf8("\u00E4pfel")});
    EXPECT_EQ(w.edCmdLine->text(), "-game obst " + DesktopSize() + QString::fromUtf8(" -bpp 32 +skill 1 +map \u00E4pfel"));
}

TEST_F(Lists, QuakeInjectorButtonFollowsTheToolsPresence)
{
    WriteFileBytes(Quake + "/QuakeInjector.jar");
    TMain& w = Scan();
    EXPECT_TRUE(w.btQuakeInjector->isVisible());
    QFile::remove(Quake + "/QuakeInjector.jar");
    MakeFolders(Quake + "/quakeinjector.jar");   // a folder of that name is not the tool
    ClickButton(w.btRefresh);
    EXPECT_FALSE(w.btQuakeInjector->isVisible());
}

} // namespace
