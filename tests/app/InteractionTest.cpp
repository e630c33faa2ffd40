// Every control reacts as designed: what each user action recomposes, scans and saves.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Drives the window with key presses and mouse clicks, then reads the outcome from its controls,
// from the settings file and from what a fake engine recorded. Many tests begin by typing the
// Quake directory and leaving it with Tab, because leaving scans the folder, fills the lists and
// saves; later actions are judged against that state. FOther holds a different map, so a new scan
// can be told from lists left over. Answers to modal boxes are set up before the action that opens
// them, since that action waits for the box to close.
class Interaction : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        ASSERT_TRUE(FOther.isValid());
        WritePak(FOther.path() + "/id1/pak0.pak", {"maps/dm1.bsp"});
    }

    // The window after the standard Quake folder was typed in and left, which scanned it.
    TMain& OpenScannedWindow()
    {
        TMain& w = OpenWindow();
        TypeQuakeDirectory(Quake);
        PressKey(Qt::Key_Tab);
        // EXPECT, because a fatal assertion needs a function that returns void. The three are
        // (start), e1m1 and e1m2.
        EXPECT_EQ(w.lbMaps->count(), 3);
        return w;
    }

    // Focus the Quake directory field and type a new text into it, replacing what it held.
    void TypeQuakeDirectory(const QString& text)
    {
        // Alt+Q moves the focus as a player would, so leaving the field later triggers its
        // reaction. The window has to be open already, as FWindow is used.
        PressKey(Qt::Key_Q, Qt::AltModifier);
        FWindow->fnQuakeDir->Edit()->selectAll();
        // Typing an empty text would send no key and leave the old text standing.
        if (text.isEmpty())
            PressKey(Qt::Key_Delete);
        else
            Type(text);
    }

    QTemporaryDir FOther;   // a second Quake folder, with the one map dm1
};

TEST_F(Interaction, TypingAFolderAndPressingTabGuessesTheEngineScansComposesAndSaves)
{
    // The guess: glquake, or glquake.exe on Windows, in the folder as typed.
    const QString engineName = QFileInfo(WriteFakeEngine(Quake + "/glquake")).fileName();
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);

    EXPECT_EQ(w.fnEngine->text(), Quake + QDir::separator() + engineName);
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(hipnotic)", "(id1)", "(rogue)", "mymod"}));
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_EQ(w.lbMaps->Texts(), (QStringList{"(start)", "e1m1", "e1m2"}));
    EXPECT_EQ(w.lbMaps->SelectedText(), "(start)");
    // The line names the engine by file name without its folder, then gives screen size, colour
    // depth, skill and map.
    EXPECT_EQ(w.edCmdLine->text(), engineName + " " + DesktopSize() + " -bpp 32 +skill 1 +map start");
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + Quake + "\"").toUtf8()));
    // The expansion boxes are locked while (id1) is selected; with mymod, in a test further down,
    // they can be ticked.
    EXPECT_FALSE(w.cbHipnotic->isEnabled());
    EXPECT_FALSE(w.cbRogue->isEnabled());
}

TEST_F(Interaction, AnotherFolderWhileTheListsAreFilledIsSavedButScannedOnlyByRefresh)
{
    TMain& w = OpenScannedWindow();

    TypeQuakeDirectory(FOther.path());
    PressKey(Qt::Key_Tab);
    // Still the first folder's maps, although the field and the file name another: leaving the
    // field does not touch filled lists.
    EXPECT_EQ(w.lbMaps->Texts(), (QStringList{"(start)", "e1m1", "e1m2"}));
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + FOther.path() + "\"").toUtf8()));

    ClickButton(w.btRefresh);
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{"dm1"});
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(id1)"}));
}

TEST_F(Interaction, AMissingFolderIsSavedAsTypedWithoutAMessage)
{
    TMain& w = OpenWindow();
    TModalAnswerer answerer;
    TypeQuakeDirectory(Quake + "/nowhere");
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(answerer.Shown().isEmpty());
    EXPECT_EQ(w.lbGames->count(), 0);
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + Quake + "/nowhere\"").toUtf8()));
}

TEST_F(Interaction, AFolderAcceptedInTheBrowseDialogIsScannedAtOnce)
{
    TMain& w = OpenScannedWindow();
    QWidget* focusBefore = Focused();

    // The click below returns only once the dialog has closed, so its answer is queued beforehand
    // and runs in the dialog's own event loop. QTRY_VERIFY waits there until the dialog is the
    // active modal window.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->setDirectory(FOther.path());
        dialog->selectFile(FOther.path());
        // QFileDialog makes accept protected; through QDialog it can be called, and being virtual
        // it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(w.fnQuakeDir->BrowseButton(), Qt::LeftButton);
    QApplication::processEvents();

    // The dialog's choice is shown and stored with the platform's separators.
    const QString chosen = QDir::toNativeSeparators(FOther.path());
    EXPECT_EQ(w.fnQuakeDir->text(), chosen);
    // Unlike a folder typed over filled lists, an accepted one replaces them without Refresh.
    EXPECT_EQ(w.lbMaps->Texts(), QStringList{"dm1"});
    EXPECT_EQ(Focused(), focusBefore);
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + chosen + "\"").toUtf8()));
}

TEST_F(Interaction, CancellingTheBrowseDialogChangesNothing)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        QApplication::activeModalWidget()->close();
    });
    QTest::mouseClick(w.fnQuakeDir->BrowseButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w.fnQuakeDir->text(), Quake);
    // Opening and closing the dialog must not count as leaving the field: the typed folder stays
    // unscanned and, below, unsaved.
    EXPECT_EQ(w.lbGames->count(), 0);
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

TEST_F(Interaction, TickingRogueWhileHipnoticIsTickedUnticksHipnoticAndSaves)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);
    w.lbGames->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(w.lbGames->viewport(), Qt::LeftButton, {},
                      w.lbGames->RowRect(int(w.lbGames->Texts().indexOf("mymod"))).center());
    // With (id1) selected the expansion boxes are locked, so the clicks below would change
    // nothing; the test stops here if the selection failed.
    ASSERT_EQ(w.lbGames->SelectedText(), "mymod");
    ASSERT_TRUE(w.cbHipnotic->isEnabled());
    ClickButton(w.cbHipnotic);
    ClickButton(w.cbRogue);

    EXPECT_FALSE(w.cbHipnotic->isChecked());
    EXPECT_TRUE(w.cbRogue->isChecked());
    // No engine chosen yet, so the line starts with the first switch.
    EXPECT_EQ(w.edCmdLine->text(), "-rogue -game mymod " + DesktopSize() + " -bpp 32 +skill 1 +map mymod");
    const QByteArray saved = ReadSettingsFile();
    EXPECT_TRUE(saved.contains("RogueChecked=\"True\" HipnoticChecked=\"False\""));
}

TEST_F(Interaction, EnterInTheFolderFieldRunsWithoutTheLeaveReactionButScansTheFolderFirst)
{
    // The engine field is filled, but not by the leave reaction's guess, which looks for glquake in the folder.
    const QString engine = WriteFakeEngine(FOther.filePath("engine"));
    // An engine the guess would find, so that a field taken over by the guess would show in the
    // check of fnEngine.
    WriteFakeEngine(Quake + "/glquake");
    TMain& w = OpenWindow();
    w.fnEngine->Edit()->setText(engine);
    TModalAnswerer answerer;
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Return);

    // The lists must be the folder's that starts: Run scanned it, and the engine starts its start map.
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_EQ(w.lbMaps->SelectedText(), "(start)");
    EXPECT_EQ(w.fnEngine->text(), engine);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    const QRect screen = w.screen()->geometry();
    EXPECT_EQ(RecordedArguments(engine),
              (QStringList{"-width", QString::number(screen.width()), "-height", QString::number(screen.height()),
                           "-bpp", "32", "+skill", "1", "+map", "start"}));
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + Quake + "\"").toUtf8()));
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());
}

TEST_F(Interaction, RunAfterAnotherFolderWasTypedStartsThatFoldersGameAndMap)
{
    // The lists came from one folder; another is typed and started with Enter, never left.
    QTemporaryDir other;
    WritePak(other.path() + "/id1/pak0.pak", {"maps/e2m1.bsp"});
    WriteFileBytes(other.path() + "/othermod/maps/only.bsp");
    const QString engine = WriteFakeEngine(FOther.filePath("engine"));
    TMain& w = OpenWindow();
    w.fnEngine->Edit()->setText(engine);
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);
    // Of the two folders typed here, the first alone has mymod, so its name among the arguments
    // below would betray lists that were not scanned again.
    ClickListEntry(w.lbGames, "mymod");
    TypeQuakeDirectory(other.path());
    TModalAnswerer answerer;
    PressKey(Qt::Key_Return);

    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    // Compared in canonical form, as a temporary folder may be reached through a symbolic link and
    // then has two spellings.
    EXPECT_EQ(QDir(RecordedWorkingDirectory(engine)).canonicalPath(), QDir(other.path()).canonicalPath());
    EXPECT_FALSE(RecordedArguments(engine).contains("mymod"));
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(id1)", "othermod"}));
    // The last run stored is the new folder's.
    EXPECT_TRUE(ReadSettingsFile().contains("<LastRun Map=\"e2m1\" Game=\"(id1)\""));
}

TEST_F(Interaction, ExitClickedFromTheFolderFieldScansFirstThenCloses)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    // The click takes the focus from the field, so the leave reaction scans and saves before the
    // window closes. The window object outlives its closing, so its lists can still be read.
    ClickButton(w.btExit);
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + Quake + "\"").toUtf8()));
}

TEST_F(Interaction, ChoosingDefaultModeDropsTheWidthAndLeavingTheBoxSavesIt)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);
    // Kept to show that choosing a mode alone does not write: the file must equal this until the
    // box is left.
    const QByteArray afterScan = ReadSettingsFile();

    PressKey(Qt::Key_D, Qt::AltModifier);
    PressKey(Qt::Key_Up);   // from "(desktop)" to "(default)"
    EXPECT_EQ(w.cmbMode->currentText(), "(default)");
    EXPECT_EQ(w.edCmdLine->text(), "-bpp 32 +skill 1 +map start");   // no engine chosen: no program name
    EXPECT_EQ(ReadSettingsFile(), afterScan);

    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(ReadSettingsFile().contains("Mode=\"(default)\""));
}

TEST_F(Interaction, OnlyTheSavePointsWriteTheFile)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);   // first save of the run
    ASSERT_FALSE(ReadSettingsFile().isEmpty());

    struct Step {
        const char* action;
        std::function<void()> act;
        bool saves;
    };
    // The steps run in order and build on one another: leaving the arguments unchanged is a test
    // only after the step that saved them, and what a step leaves unsaved goes into the file with
    // the next save.
    const std::vector<Step> steps{
        {"choose a skill",
         [&] {
             PressKey(Qt::Key_S, Qt::AltModifier);
             PressKey(Qt::Key_Up);
         },
         false},
        {"type an engine",
         [&] {
             PressKey(Qt::Key_E, Qt::AltModifier);
             Type("/usr/games/quake");
         },
         false},
        {"tick 32 bpp", [&] { ClickButton(w.cbBpp); }, false},
        {"select another map",
         [&] {
             w.lbMaps->setFocus();
             PressKey(Qt::Key_Down);
         },
         false},
        {"type arguments",
         [&] {
             PressKey(Qt::Key_A, Qt::AltModifier);
             Type("-nosound");
         },
         false},
        {"leave the arguments", [&] { PressKey(Qt::Key_Tab); }, true},
        {"leave the arguments unchanged",
         [&] {
             PressKey(Qt::Key_A, Qt::AltModifier);
             PressKey(Qt::Key_Tab);
         },
         false},
        {"tick Window", [&] { PressKey(Qt::Key_W, Qt::AltModifier); }, true},
        {"type a mode",
         [&] {
             PressKey(Qt::Key_D, Qt::AltModifier);
             Type("0");
         },
         false},
        {"leave the mode", [&] { PressKey(Qt::Key_Tab); }, true},
    };
    for (const Step& step : steps) {
        const QByteArray before = ReadSettingsFile();
        step.act();
        // Contents are compared, so a save that writes the same bytes would count as none; a
        // saving step therefore needs a change waiting to be written.
        EXPECT_EQ(ReadSettingsFile() != before, step.saves) << step.action;
    }
    // Skill, engine and colour depth came from steps that did not save, so they reached the file
    // with later saves. The stored skill went from 2 to 1 with Key_Up.
    const QByteArray saved = ReadSettingsFile();
    EXPECT_TRUE(saved.contains("Arguments=\"-nosound\""));
    EXPECT_TRUE(saved.contains("EngineExecutable=\"/usr/games/quake\""));
    EXPECT_TRUE(saved.contains("Skill=\"1\""));
    EXPECT_TRUE(saved.contains("Bpp32Checked=\"False\""));
}

TEST_F(Interaction, ClosingSavesWhatNoSavePointHasWrittenYet)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_S, Qt::AltModifier);
    PressKey(Qt::Key_Down);
    // Stored skill numbers run one ahead of the command line: the default, written here as 2,
    // gives +skill 1. Key_Down makes it 3, which the file must not hold before closing.
    ASSERT_TRUE(ReadSettingsFile().contains("Skill=\"2\""));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadSettingsFile().contains("Skill=\"3\""));
}

TEST_F(Interaction, AReadOnlySettingsFileIsReportedOnceAtClosingAndTheWindowCloses)
{
    TMain& w = OpenWindow();
    TypeQuakeDirectory(Quake);
    PressKey(Qt::Key_Tab);
    // Done after the first save, since the file has to exist before its permissions can be
    // changed.
    QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QByteArray before = ReadSettingsFile();
    PressKey(Qt::Key_S, Qt::AltModifier);
    PressKey(Qt::Key_Down);   // a change that only closing saves
    TModalAnswerer answerer;
    w.close();
    // Exactly one box: a failed save at closing must be neither silent nor repeated.
    ASSERT_EQ(answerer.Shown().size(), 1);
    EXPECT_TRUE(answerer.Texts().value(0).startsWith("Unable to create file \"" + SettingsFile() + "\""));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ReadSettingsFile(), before);
}

TEST_F(Interaction, CancelInTheErrorBoxEndsTheProgramWithoutWriting)
{
    // A fresh process for the child: forking a running GUI application is not safe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process that starts this test anew, SetUp included. Exit code 0
    // shows that Cancel ended the program; had it gone on past the failed save and the closing,
    // std::exit(3) would report that instead.
    EXPECT_EXIT(
        {
            TMain& w = OpenWindow();
            TypeQuakeDirectory(Quake);
            PressKey(Qt::Key_Tab);
            QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner);
            TModalAnswerer answerer(QStringLiteral("Cancel"));
            PressKey(Qt::Key_W, Qt::AltModifier);   // a save point that fails
            w.close();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Interaction, StartUpScansAStoredFolderAndTheFirstSaveStoresTheForcedExpansions)
{
    // Both boxes are stored as ticked on purpose: the scan selects (id1), which forces them off,
    // so the file has to change although no key was pressed.
    WriteSettingsFile(TSettingsText()
                          .Set("Game/QuakeDirectory", Quake.toUtf8())
                          .Set("Expansions/HipnoticChecked", "True")
                          .Set("Expansions/RogueChecked", "True")
                          .Bytes());
    TMain& w = OpenWindow();
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_FALSE(w.cbHipnotic->isChecked());
    EXPECT_FALSE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbHipnotic->isEnabled());
    EXPECT_FALSE(w.cbRogue->isEnabled());
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"False\" HipnoticChecked=\"False\""));
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());
}

}   // namespace
