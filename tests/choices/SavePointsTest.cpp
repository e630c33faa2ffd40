// What each action of the player keeps: only the save points write the settings file, the values of that moment, and
// a file that cannot be written never cuts an action short.

#include "ChoicesTest.h"
#include "tests/QStringPrinter.h"
#include "tests/support/PakArchive.h"
#include "tests/support/SettingsText.h"

#include <QFile>

#include <ostream>
#include <vector>

namespace {

class ChoicesSavePoints : public TChoicesTest {
protected:
    // The choices after the standard Quake folder was typed and left, which scanned it and wrote the file.
    TPlayerChoices& StartScanned()
    {
        TPlayerChoices& choices = Start();
        Act([&](TPlayerChoices& c) {
            c.SetQuakeDirectory(Quake);
            (void)c.LeaveQuakeDirectory();
        });
        EXPECT_EQ(choices.Maps().Texts.size(), 3);
        return choices;
    }
};

TEST_F(ChoicesSavePoints, OnlyTheSavePointsWriteTheFile)
{
    StartScanned();
    ASSERT_FALSE(ReadSettingsFile().isEmpty()) << "the first save of the run";
    const struct {
        const char* Action;
        std::function<void(TPlayerChoices&)> Step;
        bool Saves;
    } steps[] = {
        {"choose a skill", [](TPlayerChoices& c) { c.SetSkill(1); }, false},
        {"type an engine", [](TPlayerChoices& c) { c.SetEngine("/usr/games/quake"); }, false},
        {"untick 32 bpp", [](TPlayerChoices& c) { c.SetBpp32(false); }, false},
        {"choose another map", [](TPlayerChoices& c) { c.ChooseMap(1); }, false},
        {"type arguments", [](TPlayerChoices& c) { c.SetArguments("-nosound"); }, false},
        {"leave the arguments", [](TPlayerChoices& c) { c.SavePoint(); }, true},
        {"leave the arguments unchanged", [](TPlayerChoices& c) { c.SavePoint(); }, false},
        {"tick Window", [](TPlayerChoices& c) { c.SetWindow(true); }, true},
        {"type a mode", [](TPlayerChoices& c) { c.SetMode("0"); }, false},
        {"leave the mode", [](TPlayerChoices& c) { c.SavePoint(); }, true},
    };
    for (const auto& step : steps) {
        const QByteArray before = ReadSettingsFile();
        Act(step.Step);
        EXPECT_EQ(ReadSettingsFile() != before, step.Saves) << step.Action;
    }
    const QByteArray saved = ReadSettingsFile();
    EXPECT_TRUE(saved.contains("Arguments=\"-nosound\""));
    EXPECT_TRUE(saved.contains("EngineExecutable=\"/usr/games/quake\""));
    EXPECT_TRUE(saved.contains("Skill=\"1\""));
    EXPECT_TRUE(saved.contains("Bpp32Checked=\"False\""));
    EXPECT_TRUE(saved.contains("Mode=\"0\""));
}

TEST_F(ChoicesSavePoints, AnotherFolderWhileTheListsAreFilledIsSavedButScannedOnlyByRefresh)
{
    TPlayerChoices& choices = StartScanned();
    const QString other = FDir.filePath("other");
    WritePak(other + "/id1/pak0.pak", {"maps/dm1.bsp"});
    Act([&](TPlayerChoices& c) {
        c.SetQuakeDirectory(other);
        (void)c.LeaveQuakeDirectory();
    });
    EXPECT_EQ(choices.Maps().Texts, (QStringList{"(start)", "e1m1", "e1m2"}));
    EXPECT_TRUE(ReadSettingsFile().contains(("QuakeDirectory=\"" + other + "\"").toUtf8()));

    Act([](TPlayerChoices& c) { (void)c.Scan(); });
    EXPECT_EQ(choices.Maps().Texts, QStringList{"dm1"});
    EXPECT_EQ(choices.Games().Texts, (QStringList{"(all)", "(id1)"}));
}

TEST_F(ChoicesSavePoints, TickingRogueWhileHipnoticIsTickedUnticksHipnoticAndSaves)
{
    TPlayerChoices& choices = StartScanned();
    ChooseGame("mymod");
    ASSERT_TRUE(choices.Box(TExpansion::Hipnotic).Enabled);
    Act([](TPlayerChoices& c) { c.SetBox(TExpansion::Hipnotic, true); });
    Act([](TPlayerChoices& c) { c.SetBox(TExpansion::Rogue, true); });

    EXPECT_FALSE(choices.Box(TExpansion::Hipnotic).Checked);
    EXPECT_TRUE(choices.Box(TExpansion::Rogue).Checked);
    // No engine chosen yet, so the line starts with the first switch.
    EXPECT_EQ(choices.Command().Shown, "-rogue -game mymod -width 1920 -height 1080 -bpp 32 +skill 1 +map mymod");
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"True\" HipnoticChecked=\"False\""));
}

TEST_F(ChoicesSavePoints, TheStartScansAStoredFolderAndItsFirstSaveStoresTheForcedExpansions)
{
    WriteSettingsFile(TSettingsText()
                          .Set("Game/QuakeDirectory", Quake.toUtf8())
                          .Set("Expansions/HipnoticChecked", "True")
                          .Set("Expansions/RogueChecked", "True")
                          .Bytes());
    TPlayerChoices& choices = Start();
    EXPECT_EQ(ChosenGame(), "(id1)");
    for (const TExpansion expansion : {TExpansion::Hipnotic, TExpansion::Rogue}) {
        EXPECT_FALSE(choices.Box(expansion).Checked) << ExpansionName(expansion).toStdString();
        EXPECT_FALSE(choices.Box(expansion).Enabled) << ExpansionName(expansion).toStdString();
    }
    EXPECT_TRUE(ReadSettingsFile().contains("RogueChecked=\"False\" HipnoticChecked=\"False\""));
}

// What the choices show after an action: every choice, and the command Run would start.
struct TChoiceState {
    QString Game, Map, CommandLine;
    TExpansionBox Hipnotic, Rogue;
    friend bool operator==(const TChoiceState&, const TChoiceState&) = default;
    friend void PrintTo(const TChoiceState& s, std::ostream* out)
    {
        *out << s.Game.toStdString() << " / " << s.Map.toStdString() << " / H" << s.Hipnotic.Checked
             << s.Hipnotic.Enabled << " R" << s.Rogue.Checked << s.Rogue.Enabled << " / "
             << s.CommandLine.toStdString();
    }
};

TEST_F(ChoicesSavePoints, EveryActionCompletesWhateverItsSavesDoAndWritesOnce)
{
    // Each step is one action of the player whose reactions set off others; the steps are done once with a settings
    // file that can be written and once with one that cannot, and must leave the choices alike.
    const auto game = [this](const char* text) { return [this, text] { ChooseGame(text); }; };
    const auto map = [this](const char* text) { return [this, text] { ChooseMap(text); }; };
    const auto tick = [this](TExpansion box) {
        return [this, box] { Act([box](TPlayerChoices& c) { c.SetBox(box, true); }); };
    };
    const struct {
        const char* Name;
        std::vector<std::function<void()>> Steps;
    } actions[] = {
        {"(hipnotic), then a mod", {game("(hipnotic)"), game("mymod")}},
        {"a mod with Hipnotic ticked, then (rogue)", {game("mymod"), tick(TExpansion::Hipnotic), game("(rogue)")}},
        {"Rogue ticked while Hipnotic is", {game("mymod"), tick(TExpansion::Hipnotic), tick(TExpansion::Rogue)}},
        {"a map of an expansion under (all), then a mod's",
         {game("(all)"), map("hip1m1 of (hipnotic)"), map("other of mymod")}},
        {"Refresh while (rogue) is chosen",
         {game("(rogue)"), [this] { Act([](TPlayerChoices& c) { (void)c.Scan(); }); }}},
    };
    for (const auto& action : actions) {
        TChoiceState states[2];
        int writes[2] = {};
        for (const bool writable : {true, false}) {
            TPlayerChoices& choices = StartScanned();
            // A change that no save point has written, so that every save from now on has something to write.
            Act([](TPlayerChoices& c) { c.SetSkill(3); });
            if (!writable) {
                ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner));
            }
            const QByteArray saved = ReadSettingsFile();
            FWrites = FWriteFailures = 0;
            for (const auto& step : action.Steps)
                step();
            states[writable] = {ChosenGame(), ChosenMap(), choices.Command().Shown, choices.Box(TExpansion::Hipnotic),
                                choices.Box(TExpansion::Rogue)};
            // Every step that passes a save point, however many, writes once at its end; a file that cannot be written
            // fails each of these writes and stays as it was.
            writes[writable] = FWrites;
            EXPECT_EQ(FWriteFailures, writable ? 0 : FWrites) << action.Name;
            if (!writable) {
                EXPECT_EQ(ReadSettingsFile(), saved) << action.Name;
            }
            QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::remove(SettingsFile());
        }
        EXPECT_EQ(states[false], states[true]) << action.Name;
        EXPECT_EQ(writes[false], writes[true]) << action.Name;
        EXPECT_GT(writes[true], 0) << action.Name;
    }
}

}   // namespace
