/*
 * Drives a TPlayerChoices model through its public calls, against files in a temporary folder.
 * Start builds the model and has to come first, since the other helpers use it unchecked. Choices
 * and runs go through Act, so the saving that may follow an action happens in one place.
 */
#include "ChoicesTest.h"

#include <QFile>

#include <exception>

void TChoicesTest::SetUp()
{
    ASSERT_TRUE(FDir.isValid());
    MakeStandardQuake(Quake);
    WriteFileBytes(Engine, "an engine");
}

// Replaces the model, so a reference from an earlier Start dangles afterwards. The settings file
// and the write counters carry over, which lets a test see what the next start reads back.
TPlayerChoices& TChoicesTest::Start()
{
    FChoices = std::make_unique<TPlayerChoices>([] { return kDesktop; });
    Act([this](TPlayerChoices& choices) {
        choices.OpenSettings(SettingsFile());
        choices.Load(choices.Settings());
        (void)choices.Start();
    });
    return *FChoices;
}

void TChoicesTest::Act(const std::function<void(TPlayerChoices&)>& step)
{
    step(*FChoices);
    if (!FChoices->WriteRequested())
        return;
    ++FWrites;
    try {
        FChoices->WriteSettings();
    } catch (const std::exception&) {
        ++FWriteFailures;
    }
}

void TChoicesTest::ChooseGame(const QString& text)
{
    // A text not in the list gives -1. A failed ASSERT ends just this helper, so the calling test
    // goes on with the old choice.
    const int row = int(FChoices->Games().Texts.indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    Act([row](TPlayerChoices& choices) { choices.ChooseGame(row); });
    ASSERT_EQ(ChosenGame(), text);
}

void TChoicesTest::ChooseMap(const QString& text)
{
    const int row = int(FChoices->Maps().Texts.indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    Act([row](TPlayerChoices& choices) { choices.ChooseMap(row); });
    ASSERT_EQ(ChosenMap(), text);
}

bool TChoicesTest::Run()
{
    bool started = false;
    Act([&](TPlayerChoices& choices) {
        // Returning early leaves started false, but Act still writes the settings if the check
        // asked for it.
        const TStartCheck check = choices.CheckStart();
        if (check.Problem || check.ChoiceChanged || !choices.Command().Refusal.isEmpty())
            return;
        choices.RememberRun();
        choices.RememberEngine();
        started = true;
    });
    return started;
}

QString TChoicesTest::ChosenGame() const
{
    const int row = FChoices->GameRow();
    return row < 0 ? QString() : FChoices->Games().Texts[row];
}

QString TChoicesTest::ChosenMap() const
{
    const int row = FChoices->MapRow();
    return row < 0 ? QString() : FChoices->Maps().Texts[row];
}

QByteArray TChoicesTest::ReadSettingsFile() const
{
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
