// A settings file that cannot be written: every action completes as it would with a file that can be written, Run
// still starts the engine, closing still closes, and one user action shows the failure once, however many save
// points it passes.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/FileNameEdit.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <ostream>
#include <vector>

namespace {

class SaveFailure : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        Engine = WriteFakeEngine(Quake + "/glquake");
    }

    // The window after the Quake folder was typed in and left (which scanned it, guessed the engine and wrote the
    // file), its settings file then made read-only, and a change that no save point writes (the skill), so that
    // every save from now on has something to write; the focus is back in the Quake folder field.
    TMain& OpenWindowThatCannotSave() { return OpenScannedWindow(false); }

    TMain& OpenScannedWindow(bool writable)
    {
        TMain& w = OpenWindow();
        PressKey(Qt::Key_Q, Qt::AltModifier);
        Type(Quake);
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(QFileInfo(w.fnEngine->text()).canonicalFilePath(), QFileInfo(Engine).canonicalFilePath());
        // Without write permission; on Windows that sets the file's read-only attribute.
        const QFileDevice::Permissions writing =
            QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!writable) {
            EXPECT_TRUE(QFile::setPermissions(SettingsFile(), QFile::permissions(SettingsFile()) & ~writing));
        }
        FSaved = ReadSettingsFile();
        PressKey(Qt::Key_S, Qt::AltModifier);
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Q, Qt::AltModifier);
        return w;
    }

    void ExpectOneSaveFailureShown(const TModalAnswerer& answerer, const char* action) const
    {
        ASSERT_EQ(answerer.Shown().size(), 1) << action << ": " << answerer.Texts().join('|').toStdString();
        EXPECT_TRUE(answerer.Texts().first().startsWith("Unable to create file \"" + SettingsFile() + "\"."))
            << action << ": " << answerer.Texts().first().toStdString();
        EXPECT_EQ(ReadSettingsFile(), FSaved) << action;
    }

    // The next window starts afresh, without a settings file.
    void ForgetSettingsFile() const
    {
        QFile::setPermissions(SettingsFile(), QFile::permissions(SettingsFile()) | QFileDevice::WriteOwner);
        QFile::remove(SettingsFile());
    }

    QString Engine;
    QByteArray FSaved;
};

// What the window shows after an action: every choice, and the line Run would start.
struct TWindowState {
    QString Game, Map, CommandLine;
    bool Hipnotic, HipnoticEnabled, Rogue, RogueEnabled;
    friend bool operator==(const TWindowState&, const TWindowState&) = default;
    friend void PrintTo(const TWindowState& s, std::ostream* out)
    {
        *out << s.Game.toStdString() << " / " << s.Map.toStdString() << " / H" << s.Hipnotic << s.HipnoticEnabled
             << " R" << s.Rogue << s.RogueEnabled << " / " << s.CommandLine.toStdString();
    }
};

TWindowState StateOf(const TMain& w)
{
    return {w.lbGames->SelectedText(), w.lbMaps->SelectedText(), w.edCmdLine->text(),   w.cbHipnotic->isChecked(),
            w.cbHipnotic->isEnabled(), w.cbRogue->isChecked(),   w.cbRogue->isEnabled()};
}

struct TUserAction {
    const char* Name;
    std::function<void()> Act;
};

TEST_F(SaveFailure, EveryActionCompletesWhateverItsSavesDoAndEachReportsOnce)
{
    // Each step is one user action whose handlers set off others; the steps are done once with a settings file
    // that can be written and once with one that cannot, and must leave the window alike.
    const struct {
        const char* Name;
        std::vector<std::function<void(TMain&)>> Steps;
    } actions[] = {
        {"(hipnotic), then a mod",
         {[](TMain& w) { ClickListEntry(w.lbGames, "(hipnotic)"); },
          [](TMain& w) { ClickListEntry(w.lbGames, "mymod"); }}},
        {"a mod with Hipnotic ticked, then (rogue) with the keyboard",
         {[](TMain& w) { ClickListEntry(w.lbGames, "mymod"); },
          [this](TMain&) { PressKey(Qt::Key_H, Qt::AltModifier); },
          [this](TMain&) {
              PressKey(Qt::Key_G, Qt::AltModifier);
              PressKey(Qt::Key_Up);   // from mymod, the last row
          }}},
        {"Rogue ticked while Hipnotic is",
         {[](TMain& w) { ClickListEntry(w.lbGames, "mymod"); }, [this](TMain& w) { ClickButton(w.cbHipnotic); },
          [this](TMain& w) { ClickButton(w.cbRogue); }}},
        {"a map of an expansion under (all), then a mod's",
         {[](TMain& w) { ClickListEntry(w.lbGames, "(all)"); },
          [](TMain& w) { ClickListEntry(w.lbMaps, "hip1m1 of (hipnotic)"); },
          [](TMain& w) { ClickListEntry(w.lbMaps, "other of mymod"); }}},
        {"Refresh while (rogue) is chosen",
         {[](TMain& w) { ClickListEntry(w.lbGames, "(rogue)"); }, [this](TMain& w) { ClickButton(w.btRefresh); }}},
    };
    for (const auto& action : actions) {
        TWindowState states[2];
        for (const bool writable : {true, false}) {
            TMain& w = OpenScannedWindow(writable);
            TModalAnswerer answerer;
            for (const auto& step : action.Steps)
                step(w);
            states[writable] = StateOf(w);
            if (!writable) {
                // One report for each user action, and the file as it was.
                EXPECT_EQ(answerer.Shown().size(), qsizetype(action.Steps.size()))
                    << action.Name << ": " << answerer.Texts().join('|').toStdString();
                EXPECT_EQ(ReadSettingsFile(), FSaved) << action.Name;
            } else {
                EXPECT_TRUE(answerer.Shown().isEmpty()) << action.Name;
            }
            FWindow.reset();
            ForgetSettingsFile();
        }
        EXPECT_EQ(states[false], states[true]) << action.Name;
    }
}

TEST_F(SaveFailure, RunShowsTheFailureOnceThenStartsTheEngine)
{
    TMain& w = OpenWindowThatCannotSave();
    const TUserAction runs[] = {
        {"Enter in the Quake folder field", [&] { PressKey(Qt::Key_Return); }},
        {"a click on Run", [&] { ClickButton(w.btRun); }},
        // Leaving the arguments field saves, and so does Run.
        {"Alt+R from the arguments field",
         [&] {
             PressKey(Qt::Key_A, Qt::AltModifier);
             Type("-nosound");
             PressKey(Qt::Key_R, Qt::AltModifier);
             QTest::qWait(300);   // a shortcut clicks its button a moment later, as a user sees it pressed
         }},
    };
    for (const auto& run : runs) {
        ForgetRecords(Engine);
        TModalAnswerer answerer;
        run.Act();
        ExpectOneSaveFailureShown(answerer, run.Name);
        EXPECT_TRUE(RecordedArguments(Engine).join(' ').contains("+skill")) << run.Name;
    }
}

TEST_F(SaveFailure, EachTickOfWindowShowsTheFailureOnce)
{
    TMain& w = OpenWindowThatCannotSave();
    const TUserAction ticks[] = {
        // From the Quake folder field, leaving the field saves before the box does.
        {"Alt+W from the Quake folder field",
         [&] {
             PressKey(Qt::Key_Q, Qt::AltModifier);
             PressKey(Qt::Key_W, Qt::AltModifier);
             QTest::qWait(300);
         }},
        {"a click on Window from the Quake folder field",
         [&] {
             PressKey(Qt::Key_Q, Qt::AltModifier);
             ClickButton(w.cbWindow);
         }},
        // The same failure again in a new action is shown again.
        {"Alt+W on Window",
         [&] {
             PressKey(Qt::Key_W, Qt::AltModifier);
             QTest::qWait(300);
         }},
        {"Space on Window", [&] { PressKey(Qt::Key_Space); }},
    };
    for (const auto& tick : ticks) {
        const bool checked = w.cbWindow->isChecked();
        TModalAnswerer answerer;
        tick.Act();
        EXPECT_NE(w.cbWindow->isChecked(), checked) << tick.Name;
        ExpectOneSaveFailureShown(answerer, tick.Name);
    }
}

TEST_F(SaveFailure, ClosingShowsTheFailureOnceAndCloses)
{
    const struct {
        const char* Name;
        std::function<void(TMain&)> Close;
    } closes[] = {
        {"Exit from the Quake folder field", [&](TMain& w) { ClickButton(w.btExit); }},   // leaving it saves too
        {"the window's close button", [](TMain& w) { w.close(); }},
    };
    for (const auto& close : closes) {
        TMain& w = OpenWindowThatCannotSave();
        TModalAnswerer answerer;
        close.Close(w);
        ExpectOneSaveFailureShown(answerer, close.Name);
        EXPECT_FALSE(w.isVisible()) << close.Name;
        ForgetSettingsFile();
    }
}

TEST_F(SaveFailure, CancelOnRunEndsTheProgramWithoutStartingTheEngine)
{
    // A fresh process for the child: forking a running GUI application is not safe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TMain& w = OpenWindowThatCannotSave();
            ForgetRecords(Engine);
            TModalAnswerer answerer(QStringLiteral("Cancel"));
            ClickButton(w.btRun);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(RecordedArguments(Engine).isEmpty());
}

}   // namespace
