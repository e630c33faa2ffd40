// The window as a user first meets it: controls, keyboard, default button, the error box.

#include "AccessKeys.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"

#include "app/ErrorGuard.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"
#include "settings/LauncherSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <optional>

namespace {

using MainWindow = TWindowTest;

// The nine values as the window shows them, in the terms of the settings reader.
TLauncherSettings ShownValues(const TMain& w)
{
    TLauncherSettings shown;
    shown.QuakeDirectory = w.fnQuakeDir->text();
    shown.EngineExecutable = w.fnEngine->text();
    shown.HipnoticChecked = w.cbHipnotic->isChecked();
    shown.RogueChecked = w.cbRogue->isChecked();
    shown.Bpp32Checked = w.cbBpp->isChecked();
    shown.WindowChecked = w.cbWindow->isChecked();
    shown.Mode = w.cmbMode->currentText();
    shown.Skill = w.cmbSkill->currentIndex();   // a skill number is its entry's index
    shown.Arguments = w.edArgs->text();
    return shown;
}

TEST_F(MainWindow, OpensWithWhatAnEmptySettingsFileGivesAndWritesNothing)
{
    const TLauncherSettings empty = ReadLauncherSettings(TXmlConfig());
    const struct {
        const char* Name;
        std::optional<QByteArray> File;
        qsizetype Boxes;   // shown while the window is made
    } cases[] = {
        {"no settings file", std::nullopt, 0},
        {"a settings file without values", TSettingsText().Bytes(), 0},
        // Nothing is loaded: the controls keep the values they were made with.
        {"a settings file that cannot be read", QByteArray("<Configuration><Game></Configuration>"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.File)
            WriteSettingsFile(*c.File);
        TModalAnswerer answerer;
        TMain& w = OpenWindow();
        EXPECT_EQ(answerer.Shown().size(), c.Boxes);
        EXPECT_EQ(SettingsFields(ShownValues(w)), SettingsFields(empty));
        // Nothing is scanned or composed before the user acts.
        EXPECT_EQ(w.lbGames->count(), 0);
        EXPECT_EQ(w.lbMaps->count(), 0);
        EXPECT_EQ(w.edCmdLine->text(), "");
        EXPECT_TRUE(w.cbHipnotic->isEnabled());
        EXPECT_TRUE(w.cbRogue->isEnabled());
        EXPECT_FALSE(w.btQuakeInjector->isVisible());
        EXPECT_EQ(Focused(), w.fnQuakeDir->Edit());
        EXPECT_EQ(ReadSettingsFile(), c.File.value_or(QByteArray())) << "opening the window wrote the file";
        // The command line is shown to be read, not typed into; the skill is chosen, not typed.
        w.edCmdLine->setFocus(Qt::TabFocusReason);
        const QString composed = w.edCmdLine->text();
        Type("x");
        EXPECT_EQ(w.edCmdLine->text(), composed);
        EXPECT_FALSE(w.cmbSkill->isEditable());
        FWindow.reset();
    }
}

TEST_F(MainWindow, EveryAccessKeyIsTheOnlyOneOfItsLetterAndReachesItsControl)
{
    TMain& w = OpenWindow();
    // Labels lead to their buddies; check boxes and buttons are reached themselves.
    QMap<QChar, QWidget*> reached;
    const auto claim = [&](QWidget* owner, const QString& caption, QWidget* target) {
        const QChar letter = AccessLetter(caption);
        if (letter.isNull())
            return;
        EXPECT_FALSE(reached.contains(letter)) << caption.toStdString() << ": its letter is taken already";
        EXPECT_NE(target, nullptr) << caption.toStdString() << ": the key leads nowhere";
        reached.insert(letter, target ? target : owner);
    };
    for (QLabel* label : w.findChildren<QLabel*>())
        claim(label, label->text(), label->buddy());
    QList<QAbstractButton*> unkeyed;
    for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        if (button->shortcut().isEmpty())
            unkeyed << button;
        else
            claim(button, button->text(), button);
    }
    // A button may mark a letter without owning its key, only when another control owns it.
    for (QAbstractButton* button : unkeyed) {
        const QChar letter = AccessLetter(button->text());
        EXPECT_TRUE(letter.isNull() || reached.contains(letter)) << button->text().toStdString();
    }
    ASSERT_FALSE(reached.isEmpty());

    for (auto key = reached.cbegin(); key != reached.cend(); ++key) {
        QWidget* target = key.value();
        const std::string caption = target->objectName().toStdString() + " by Alt+" + QString(key.key()).toStdString();
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            // Pressing the keys of Run or Exit would start or close: their keys are read, not pressed.
            EXPECT_EQ(button->shortcut(), QKeySequence(Qt::AltModifier | Qt::Key(key.key().unicode()))) << caption;
            continue;
        }
        // The base mods' boxes are shown only for a game played on one (tried where they are shown).
        if (target->isHidden())
            continue;
        auto* box = qobject_cast<QCheckBox*>(target);
        const bool checked = box && box->isChecked();
        PressKey(Qt::Key(key.key().unicode()), Qt::AltModifier);
        EXPECT_EQ(Focused(), target) << caption;
        if (box) {
            EXPECT_NE(box->isChecked(), checked) << caption;
        }
    }
}

TEST_F(MainWindow, IsAFixedWindowCentredOnTheDesktop)
{
    TMain& w = OpenWindow();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Measured on the window as shown, title bar and borders included: inside the area windows may take, with as
    // much room to its left as to its right, above as below, but for the pixel an odd difference leaves.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->virtualGeometry();
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(screen->availableVirtualGeometry().contains(frame));
    EXPECT_LE(std::abs((frame.left() - desktop.left()) - (desktop.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - desktop.top()) - (desktop.bottom() - frame.bottom())), 1);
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
    ASSERT_EQ(shown.size(), 20);   // nine labels, five buttons, four boxes, two choices
    for (QWidget* control : shown) {
        const QSize needed = qobject_cast<QComboBox*>(control) ? control->minimumSizeHint() : control->sizeHint();
        EXPECT_GE(control->width(), needed.width()) << control->objectName().toStdString();
        EXPECT_GE(control->height(), needed.height()) << control->objectName().toStdString();
    }
}

TEST_F(MainWindow, TabVisitsTheControlsInDesignedOrderSkippingHiddenOnes)
{
    TMain& w = OpenWindow();
    const QList<QWidget*> expected{
        w.fnEngine->Edit(),  w.lbGames, w.lbMaps,    w.cbHipnotic, w.cbRogue,     w.cmbMode,    w.cbBpp, w.cbWindow,
        w.cmbSkill,          w.edArgs,  w.edCmdLine, w.btRefresh,  w.btCatalogue, w.btSessions, w.btRun, w.btExit,
        w.fnQuakeDir->Edit()};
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

TEST_F(MainWindow, EscInTheErrorBoxIsOkAndOnlyCancelEndsTheProgram)
{
    // A fresh process for the child: forking a running GUI application is not safe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTimer escape;
            QObject::connect(&escape, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    QTest::keyClick(box, Qt::Key_Escape);
            });
            escape.start(10);
            WriteSettingsFile("<Configuration><Game></Configuration>");   // an error box while the window is made
            TMain& w = OpenWindow();
            std::exit(w.isVisible() ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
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

}   // namespace
