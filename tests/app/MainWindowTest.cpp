// The window as a user first meets it: controls, keyboard, default button, the error box.

#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/ErrorGuard.h"
#include "app/FileNameEdit.h"
#include "app/SortedListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

using MainWindow = TWindowTest;

TEST_F(MainWindow, OpensWithEveryControlAtItsInitialValue)
{
    TMain& w = OpenWindow();
    EXPECT_EQ(w.windowTitle(), "Ostryx");
    EXPECT_EQ(w.fnQuakeDir->text(), "");
    EXPECT_EQ(w.fnEngine->text(), "");
    EXPECT_EQ(w.lbGames->count(), 0);
    EXPECT_EQ(w.lbMaps->count(), 0);
    EXPECT_EQ(w.edCmdLine->text(), "");
    EXPECT_TRUE(w.edCmdLine->isReadOnly());
    EXPECT_EQ(w.edArgs->text(), "");
    EXPECT_FALSE(w.cbHipnotic->isChecked());
    EXPECT_TRUE(w.cbHipnotic->isEnabled());
    EXPECT_FALSE(w.cbRogue->isChecked());
    EXPECT_TRUE(w.cbRogue->isEnabled());
    EXPECT_TRUE(w.cbBpp->isChecked());
    EXPECT_FALSE(w.cbWindow->isChecked());
    EXPECT_TRUE(w.cmbMode->isEditable());
    EXPECT_EQ(w.cmbMode->currentText(), "(desktop)");
    EXPECT_EQ(w.cmbMode->currentIndex(), 1);
    EXPECT_EQ(w.cmbMode->count(), 2);
    EXPECT_FALSE(w.cmbSkill->isEditable());
    EXPECT_EQ(w.cmbSkill->currentText(), "Normal");
    EXPECT_EQ(w.cmbSkill->count(), 5);
    EXPECT_FALSE(w.btQuakeInjector->isVisible());
    EXPECT_TRUE(w.btRun->isDefault());
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());
    // No setting is written merely by starting without a stored Quake directory.
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

TEST_F(MainWindow, CaptionsAndAccessKeysAreTheDesignedOnes)
{
    TMain& w = OpenWindow();
    const QList<QPair<QString, QString>> captions{
        {w.quakeDirLabel->text(), "&Quake directory:"},  {w.engineLabel->text(), "&Engine executable:"},
        {w.gamesLabel->text(), "&Games:"},               {w.mapsLabel->text(), "&Maps:"},
        {w.argsLabel->text(), "&Additional arguments:"}, {w.cmdLineLabel->text(), "Command line:"},
        {w.optionsLabel->text(), "Options:"},            {w.modeLabel->text(), "Mo&de:"},
        {w.skillLabel->text(), "&Skill:"},               {w.btRefresh->text(), "Re&fresh"},
        {w.btRun->text(), "&Run"},               {w.btExit->text(), "E&xit"},
        {w.btQuakeInjector->text(), "Quake &Injector"}, {w.cbHipnotic->text(), "&Hipnotic"},
        {w.cbRogue->text(), "Ro&gue"},           {w.cbWindow->text(), "&Window"},
        {w.cbBpp->text(), "32 bpp"}};
    for (const auto& [shown, designed] : captions)
        EXPECT_EQ(shown, designed);
    EXPECT_EQ(w.quakeDirLabel->buddy(), w.fnQuakeDir->Edit());
    EXPECT_EQ(w.gamesLabel->buddy(), w.lbGames);
    EXPECT_EQ(w.modeLabel->buddy(), w.cmbMode);
}

TEST_F(MainWindow, IsAFixedWindowCentredOnTheDesktop)
{
    TMain& w = OpenWindow();
    EXPECT_GE(w.width(), 420);
    EXPECT_GE(w.height(), 460);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect frame = w.frameGeometry();   // the title bar and borders are centred with the window
    EXPECT_EQ(frame.x(), desktop.left() + (desktop.width() - frame.width()) / 2);
    EXPECT_EQ(frame.y(), desktop.top() + (desktop.height() - frame.height()) / 2);
    // The browse buttons never take the focus, so browsing never leaves the field.
    EXPECT_EQ(w.fnQuakeDir->BrowseButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.fnEngine->BrowseButton()->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindow, EveryCaptionAndChoiceHasTheRoomItsTextNeeds)
{
    TMain& w = OpenWindow();
    QList<QWidget*> shown;
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (child->isVisible() && (qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child) ||
                                   qobject_cast<QCheckBox*>(child) || qobject_cast<QComboBox*>(child)))
            shown.append(child);
    }
    ASSERT_EQ(shown.size(), 18); // nine labels, three buttons, four boxes, two choices
    for (QWidget* control : shown) {
        const QSize needed = qobject_cast<QComboBox*>(control) ? control->minimumSizeHint() : control->sizeHint();
        EXPECT_GE(control->width(), needed.width()) << control->objectName().toStdString();
        EXPECT_GE(control->height(), needed.height()) << control->objectName().toStdString();
    }
}

TEST_F(MainWindow, TabVisitsTheControlsInDesignedOrderSkippingHiddenOnes)
{
    TMain& w = OpenWindow();
    const QList<QWidget*> expected{w.fnEngine->Edit(), w.lbGames, w.lbMaps, w.cbHipnotic, w.cbRogue, w.cmbMode,
                                   w.cbBpp, w.cbWindow, w.cmbSkill, w.edArgs, w.edCmdLine, w.btRefresh,
                                   w.btRun, w.btExit, w.fnQuakeDir->Edit()};
    for (QWidget* next : expected) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next) << "expected " << next->objectName().toStdString();
    }
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), w.btExit);
}

TEST_F(MainWindow, AccessKeysFocusOrToggleTheirControls)
{
    TMain& w = OpenWindow();
    PressKey(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(Focused(), w.lbGames);
    PressKey(Qt::Key_G, Qt::AltModifier);   // "Ro&gue" never takes Alt+G away from the Games list
    EXPECT_EQ(Focused(), w.lbGames);
    EXPECT_FALSE(w.cbRogue->isChecked());

    PressKey(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(Focused(), w.cbHipnotic);
    EXPECT_TRUE(w.cbHipnotic->isChecked());
    PressKey(Qt::Key_H, Qt::AltModifier);
    EXPECT_FALSE(w.cbHipnotic->isChecked());

    w.cbHipnotic->setEnabled(false);
    PressKey(Qt::Key_Q, Qt::AltModifier);
    PressKey(Qt::Key_H, Qt::AltModifier);
    EXPECT_FALSE(w.cbHipnotic->isChecked());
    EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());

    PressKey(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(Focused(), w.cmbMode);
    PressKey(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Focused(), w.cmbSkill);
    PressKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Focused(), w.edArgs);
}

TEST_F(MainWindow, EnterClicksRunOrTheFocusedButtonAndEscDoesNothing)
{
    QTemporaryDir quake;
    TMain& w = OpenWindow();
    PressKey(Qt::Key_A, Qt::AltModifier);
    w.fnQuakeDir->Edit()->setText(quake.path());

    {   // Enter in a text field clicks Run, which asks for the engine.
        TModalAnswerer answerer;
        PressKey(Qt::Key_Return);
        EXPECT_EQ(answerer.Texts(), QStringList{"Select an engine executable to use"});
    }
    EXPECT_EQ(Focused(), w.fnEngine->Edit());
    EXPECT_EQ(w.lbGames->count(), 0);

    {   // Enter on Refresh clicks Refresh: the folder is scanned, no message.
        TModalAnswerer answerer;
        w.btRefresh->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
        EXPECT_TRUE(answerer.Shown().isEmpty());
    }
    EXPECT_EQ(w.lbGames->Texts(), (QStringList{"(all)", "(id1)"}));

    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST(DefaultErrorBox, AddsAFullStopOnlyWhereMissing)
{
    const QString tail = "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    EXPECT_EQ(DefaultErrorBoxText("Stream read error"), "Stream read error." + tail);
    EXPECT_EQ(DefaultErrorBoxText("Done."), "Done." + tail);
    EXPECT_EQ(DefaultErrorBoxText(""), tail);
}

TEST_F(MainWindow, AnErrorAtCreationIsShownBeforeTheWindowAndTheWindowStillOpens)
{
    WriteSettingsFile("<Configuration><Game></Configuration>");
    TModalAnswerer answerer;
    TMain& w = OpenWindow();
    ASSERT_EQ(answerer.Shown().size(), 1);
    const TShownBox& box = answerer.Shown().first();
    EXPECT_EQ(box.Caption, "Ostryx");
    EXPECT_EQ(box.Icon, int(QMessageBox::Critical));
    EXPECT_EQ(box.Buttons, (QStringList{"OK", "Cancel"}));
    EXPECT_TRUE(box.Text.startsWith("In '")) << box.Text.toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.cmbSkill->currentText(), "Normal");
}

} // namespace
