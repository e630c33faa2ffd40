// The controls as the player uses them: the keyboard, the mouse and the browse dialog reach the reactions they are
// bound to, and what the window shows is what Run starts. The rules behind them are the choices' (tests/choices).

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

TEST_F(Interaction, EnterInTheFolderFieldScansTheFolderWithoutTheLeaveReactionAndShowsItsListsBeforeItStarts)
{
    // The engine field is filled, but not by the leave reaction's guess, which looks for glquake in the folder.
    const QString engine = WriteFakeEngine(FOther.filePath("engine"));
    WriteFakeEngine(Quake + "/glquake");
    TMain& w = OpenWindow();
    w.fnEngine->Edit()->setText(engine);
    TModalAnswerer answerer;
    TypeQuakeDirectory(Quake);
    const QString shown = w.edCmdLine->text();
    PressKey(Qt::Key_Return);

    // The lists must be the folder's that starts: Run scanned it, and shows what the engine would start before it
    // starts it.
    EXPECT_EQ(w.lbGames->SelectedText(), "(id1)");
    EXPECT_EQ(w.lbMaps->SelectedText(), "(start)");
    EXPECT_EQ(w.fnEngine->text(), engine);
    EXPECT_EQ(answerer.Texts(), QStringList{"The lists now show the games and maps of \"" + Quake +
                                            "\". Check the choice and start again."});
    EXPECT_FALSE(shown.endsWith("+map start")) << shown.toStdString();
    EXPECT_TRUE(RecordedArguments(engine).isEmpty());
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());

    PressKey(Qt::Key_Return);
    EXPECT_EQ(answerer.Shown().size(), 1) << answerer.Texts().join('|').toStdString();
    const QRect screen = w.screen()->geometry();
    EXPECT_EQ(RecordedArguments(engine),
              (QStringList{"-width", QString::number(screen.width()), "-height", QString::number(screen.height()),
                           "-bpp", "32", "+skill", "1", "+map", "start"}));
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + Quake + "\"").toUtf8()));
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());
}

TEST_F(Interaction, RunAfterAnotherFolderWasTypedStopsAtThatFoldersListsWhenTheChosenGameIsNotThere)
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
    ClickListEntry(w.lbGames, "mymod");
    TypeQuakeDirectory(other.path());
    TModalAnswerer answerer;
    PressKey(Qt::Key_Return);

    EXPECT_EQ(answerer.Texts(), QStringList{"The lists now show the games and maps of \"" + other.path() +
                                            "\". Check the choice and start again."});
    EXPECT_TRUE(RecordedArguments(engine).isEmpty());
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(id1)", "othermod"}));
    EXPECT_FALSE(ReadSettingsFile().contains("<LastRun")) << "nothing ran";

    // What the window shows now is what starts, and the last run stored is the new folder's.
    const QString shown = w.edCmdLine->text();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(answerer.Shown().size(), 1) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(QDir(RecordedWorkingDirectory(engine)).canonicalPath(), QDir(other.path()).canonicalPath());
    EXPECT_FALSE(RecordedArguments(engine).contains("mymod"));
    EXPECT_TRUE(shown.endsWith(RecordedArguments(engine).mid(RecordedArguments(engine).size() - 2).join(' ')))
        << shown.toStdString();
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

TEST_F(Interaction, CancelInTheErrorBoxEndsTheProgramWithAFailureStatusWithoutWriting)
{
    // A fresh process for the child: forking a running GUI application is not safe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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
        ::testing::ExitedWithCode(1), "");
}

TEST_F(Interaction, AKeyWithAltOrCtrlThatNoControlTakesTypesNothingIntoAField)
{
    WriteSettingsFile(TSettingsText().Set("Game/QuakeDirectory", Quake.toUtf8()).Bytes());
    TMain& w = OpenWindow();
    ASSERT_EQ(Focused(), w.fnQuakeDir->Edit());
    const struct {
        QLineEdit* Field;
        const char* Name;
    } fields[] = {{w.fnQuakeDir->Edit(), "Quake directory"},
                  {w.fnEngine->Edit(), "engine"},
                  {w.cmbMode->lineEdit(), "mode"},
                  {w.edArgs, "arguments"}};
    for (const auto& field : fields) {
        field.Field->setFocus(Qt::ShortcutFocusReason);
        field.Field->setText("kept");
        field.Field->selectAll();
        QWidget* focus = Focused();
        // J, K, O and Z are no control's access key, in English, German or French.
        PressKey(Qt::Key_J, Qt::AltModifier);
        QTest::keyClick(Focused(), 'k', Qt::AltModifier);
        QTest::keyClick(Focused(), 'o', Qt::ControlModifier);
        QTest::keyClick(Focused(), '1', Qt::AltModifier);
        EXPECT_EQ(field.Field->text(), "kept") << field.Name;
        EXPECT_EQ(Focused(), focus) << field.Name;
        // Ctrl and Alt together are AltGr on Windows, which types the characters a keyboard has on a third level.
        field.Field->end(false);
        QTest::keyClick(Focused(), '@', Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(Focused(), 'x', Qt::ShiftModifier);
        EXPECT_EQ(field.Field->text(), "kept@x") << field.Name;
    }
    w.fnQuakeDir->Edit()->setFocus(Qt::ShortcutFocusReason);
    w.fnQuakeDir->Edit()->setText(Quake);
    w.fnQuakeDir->Edit()->selectAll();
    PressKey(Qt::Key_J, Qt::AltModifier);
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + Quake + "\"").toUtf8()))
        << ReadSettingsFile().toStdString();
}

TEST_F(Interaction, DoubleClickingAMapStartsIt)
{
    const QString engine = WriteFakeEngine(FOther.filePath("engine"));
    TMain& w = OpenWindowOnQuake(engine);
    const int row = int(w.lbMaps->Texts().indexOf("e1m2"));
    ASSERT_GE(row, 0);
    TModalAnswerer answerer;
    // A double-click reaches the list as a click and then a second press that is the double-click.
    QTest::mouseClick(w.lbMaps->viewport(), Qt::LeftButton, {}, w.lbMaps->RowRect(row).center());
    QTest::mouseDClick(w.lbMaps->viewport(), Qt::LeftButton, {}, w.lbMaps->RowRect(row).center());
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RecordedArguments(engine).isEmpty(); }, 60000));
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(w.lbMaps->SelectedText(), "e1m2");
    EXPECT_EQ(RecordedArguments(engine).mid(RecordedArguments(engine).size() - 2), (QStringList{"+map", "e1m2"}));
}

}   // namespace
