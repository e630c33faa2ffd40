// A scan of the Quake folder while a game and map are chosen: Refresh, an install or uninstall, and Run on a folder
// typed since the lists were filled. What the window shows is what the engine then gets, and a game's own remembered
// values stay with that game.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"

#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Puts a choice of game and map in place, has the folder scanned again, and compares the lists,
// the command line and the settings file with what the fake engine recorded. SetUp writes the
// settings file, with remembered arguments for ad, before a test opens the window. The scan is set
// off by Refresh, by the catalogue window's signal, or by starting the engine on a newly typed
// folder. Run and PressEnter clear the old records first and leave the texts of the boxes in
// FShown.
class Rescan : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        WriteFileBytes(Quake + "/ad/maps/ad_start.bsp");
        WriteFileBytes(Quake + "/ad/maps/ad_tears.bsp");
        // The engine lives outside the Quake folder, so a test can switch to another Quake folder
        // and keep it.
        FEngine = WriteFakeEngine(FEngines.filePath("engine"));
        // The player ran ad before, with arguments of its own.
        WriteSettingsFile(TSettingsText()
                              .Set("Game/QuakeDirectory", Quake.toUtf8())
                              .Set("Game/EngineExecutable", FEngine.toUtf8())
                              .Bytes());
        QByteArray settings = ReadSettingsFile();
        // Spliced in as text before the closing tag. Were the tag not found, nothing would change,
        // and the check in OpenOnAdTears would report the missing arguments.
        settings.replace("</Configuration>", "  <GameChoices>\r\n    <Game Name=\"ad\" Engine=\"\" "
                                             "Expansion=\"\" Arguments=\"+developer 1\"/>\r\n  </GameChoices>\r\n"
                                             "</Configuration>");
        WriteSettingsFile(settings);
    }

    // The window with ad and its map ad_tears chosen by the player.
    TMain& OpenOnAdTears()
    {
        TMain& w = OpenWindow();
        // The game comes first, because the list of maps is that of the chosen game.
        ClickListEntry(w.lbGames, "ad");
        ClickListEntry(w.lbMaps, "ad_tears");
        EXPECT_EQ(w.edArgs->text(), "+developer 1");
        return w;
    }

    QStringList Run(TMain& w)
    {
        // Without this, the record of an earlier run could pass for this one; now an empty result
        // means that the engine did not start.
        ForgetRecords(FEngine);
        TModalAnswerer answerer;
        ClickButton(w.btRun);
        FShown = answerer.Texts();
        return RecordedArguments(FEngine);
    }

    QTemporaryDir FEngines;
    QString FEngine;
    QStringList FShown;
};

TEST_F(Rescan, RefreshKeepsTheChosenGameAndMapAndRunStartsThem)
{
    TMain& w = OpenOnAdTears();
    ClickButton(w.btRefresh);
    EXPECT_EQ(w.lbGames->SelectedText(), "ad");
    EXPECT_EQ(w.lbMaps->SelectedText(), "ad_tears");
    EXPECT_TRUE(w.edCmdLine->text().endsWith("+developer 1 +skill 1 +map ad_tears"))
        << w.edCmdLine->text().toStdString();
    const QStringList started = Run(w);
    EXPECT_TRUE(FShown.isEmpty()) << FShown.join('|').toStdString();
    EXPECT_EQ(started.mid(0, 2), (QStringList{"-game", "ad"}));
    // For an engine that did not start, size() - 2 is -2; mid then gives an empty list and the
    // comparison fails without reading out of range.
    EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", "ad_tears"}));
}

TEST_F(Rescan, AnInstallOrUninstallKeepsTheChoiceWhileItIsThere)
{
    TMain& w = OpenOnAdTears();
    w.SetCatalogueCache(FEngines.filePath("catalogue.document"));
    ClickButton(w.btCatalogue);
    ASSERT_NE(w.CatalogueWindow(), nullptr);
    // An install is played by hand: the folder appears on disk, then the signal says so.
    WriteFileBytes(Quake + "/newmod/maps/new1.bsp");
    emit w.CatalogueWindow()->ReleasesChanged();
    QApplication::processEvents();
    // Shows that a scan took place; otherwise the kept selection below would prove nothing.
    EXPECT_TRUE(w.lbGames->Texts().contains("newmod")) << "scanned again";
    EXPECT_EQ(w.lbGames->SelectedText(), "ad");
    EXPECT_EQ(w.lbMaps->SelectedText(), "ad_tears");
}

TEST_F(Rescan, AnInstallThatEndsWhileTheEngineRunsIsScannedAfterTheEngineHasEnded)
{
    const QString release = FEngines.filePath("release");
    // The fake engine keeps running until this file exists, and the timer's handler creates it.
    const TEngineBehaviour waiting{{"OSTRYX_ENGINE_WAIT_FOR", QFile::encodeName(release)}};
    TMain& w = OpenOnAdTears();
    w.SetCatalogueCache(FEngines.filePath("catalogue.document"));
    ClickButton(w.btCatalogue);
    ASSERT_NE(w.CatalogueWindow(), nullptr);
    w.activateWindow();
    // The handler takes a non-empty record as the sign that the engine is running, so an old one
    // would set it off too early.
    ForgetRecords(FEngine);
    QStringList listedWhileRunning{"the engine did not run"};
    QTimer installEnds;   // dies with the test, so it never fires into a later one
    // Fires while the click on Run is still being handled. It does nothing until the engine has
    // recorded its arguments, then plays the install, notes the list, and lets the engine end, in
    // that order.
    QObject::connect(&installEnds, &QTimer::timeout, [&] {
        if (RecordedArguments(FEngine).isEmpty())
            return;
        // Stopped before processEvents, which could otherwise fire the timer again and enter this
        // handler a second time.
        installEnds.stop();
        WriteFileBytes(Quake + "/newmod/maps/new1.bsp");
        emit w.CatalogueWindow()->ReleasesChanged();
        QApplication::processEvents();
        listedWhileRunning = w.lbGames->Texts();
        // Opening for writing creates the empty file the engine waits for, so the list has to be
        // read before this.
        QFile(release).open(QIODevice::WriteOnly);
    });
    installEnds.start(20);
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_FALSE(listedWhileRunning.contains("newmod")) << listedWhileRunning.join(' ').toStdString();
    EXPECT_TRUE(w.lbGames->Texts().contains("newmod")) << "scanned once the engine had ended";
    EXPECT_EQ(w.lbGames->SelectedText(), "ad");
    EXPECT_EQ(w.lbMaps->SelectedText(), "ad_tears");
}

TEST_F(Rescan, AGameThatIsGoneTakesItsRememberedValuesAlong)
{
    TMain& w = OpenOnAdTears();
    ASSERT_TRUE(QDir(Quake + "/ad").removeRecursively());
    ClickButton(w.btRefresh);
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_EQ(w.edArgs->text(), "") << "ad's arguments are not (id1)'s";
    const QStringList started = Run(w);
    EXPECT_FALSE(started.contains("+developer")) << started.join(' ').toStdString();
    // A copy saved under (id1) would make the count 2, and dropping ad's entry would make it 0.
    EXPECT_EQ(ReadSettingsFile().count("+developer 1"), 1) << "ad's alone: " << ReadSettingsFile().toStdString();
}

TEST_F(Rescan, ChoosingAGameWithoutRememberedValuesTakesNoOtherGamesValues)
{
    TMain& w = OpenOnAdTears();
    ClickListEntry(w.lbGames, "mymod");
    EXPECT_EQ(w.edArgs->text(), "");
    ClickListEntry(w.lbGames, "ad");
    // The empty field shown for mymod must not have replaced what is remembered for ad.
    EXPECT_EQ(w.edArgs->text(), "+developer 1");
}

// The folder the lists came from, and another one typed since and started with Enter without leaving the field.
class RunOnAnotherFolder : public Rescan {
protected:
    TMain& OpenOnNehmod()
    {
        WriteFileBytes(Quake + "/nehmod/maps/nm1.bsp");
        WriteFileBytes(Quake + "/nehmod/maps/nm2.bsp");
        TMain& w = OpenWindow();
        ClickListEntry(w.lbGames, "nehmod");
        ClickListEntry(w.lbMaps, "nm1");
        return w;
    }
    void TypeQuakeDirectory(const QString& text)
    {
        // Leaves the focus in the Quake folder field, where PressEnter needs it.
        PressKey(Qt::Key_Q, Qt::AltModifier);
        FWindow->fnQuakeDir->Edit()->selectAll();
        Type(text);
    }
    QStringList PressEnter()
    {
        ForgetRecords(FEngine);
        TModalAnswerer answerer;
        PressKey(Qt::Key_Return);
        FShown = answerer.Texts();
        return RecordedArguments(FEngine);
    }
};

TEST_F(RunOnAnotherFolder, WhereTheChosenGameAndMapAreThereRunStartsThemThere)
{
    QTemporaryDir other;
    WritePak(other.path() + "/id1/pak0.pak", {"maps/start.bsp"});
    WriteFileBytes(other.path() + "/nehmod/maps/nm1.bsp");
    TMain& w = OpenOnNehmod();
    TypeQuakeDirectory(other.path());
    PressKey(Qt::Key_Tab);
    const QString shown = w.edCmdLine->text();
    // Tab has left the field, so this already describes the new folder; the run must start just
    // that and leave the text as it is.
    ASSERT_TRUE(shown.contains("-game nehmod ") && shown.endsWith("+map nm1")) << shown.toStdString();
    w.fnQuakeDir->Edit()->setFocus();
    const QStringList started = PressEnter();
    EXPECT_TRUE(FShown.isEmpty()) << FShown.join('|').toStdString();
    EXPECT_EQ(started.mid(0, 2), (QStringList{"-game", "nehmod"}));
    EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", "nm1"}));
    // Both folders have nehmod with nm1, so the arguments would be alike for either; the working
    // directory tells which was used. Canonical paths keep a link in the temporary path from
    // mattering.
    EXPECT_EQ(CanonicalPath(RecordedWorkingDirectory(FEngine)), CanonicalPath(other.path()));
    EXPECT_EQ(w.edCmdLine->text(), shown);
}

#ifndef Q_OS_WIN
TEST_F(RunOnAnotherFolder, ALinkToTheSameFolderStartsTheSameGameAndMap)
{
    QTemporaryDir links;
    MakeLink(Quake, links.filePath("quake"));
    OpenOnNehmod();
    TypeQuakeDirectory(links.filePath("quake"));
    // Enter follows the typing directly, with the lists still filled under the folder's other
    // path.
    const QStringList started = PressEnter();
    EXPECT_TRUE(FShown.isEmpty()) << FShown.join('|').toStdString();
    EXPECT_EQ(started.mid(0, 2), (QStringList{"-game", "nehmod"}));
    EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", "nm1"}));
}
#endif

}   // namespace
