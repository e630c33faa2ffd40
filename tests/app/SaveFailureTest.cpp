// A settings file that cannot be written: Run still starts the engine, closing still closes, and one user action shows
// the failure once, however many save points and events it passes. That every action completes alike is the
// choices' (tests/choices/SavePointsTest.cpp).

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

struct TUserAction {
    const char* Name;
    std::function<void()> Act;
};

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
        ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(RecordedArguments(Engine).isEmpty());
}

}   // namespace
