// Starting with a stored settings file: every value reaches its control, loading saves nothing, and closing
// writes the file back in its own format.

#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"

#include "app/widgets/FileNameEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using Startup = TWindowTest;

TEST_F(Startup, StoredValuesReachEveryControlAndLoadingSavesNothing)
{
    // The stored text is compared byte for byte below, so it starts from the layout of a first
    // save and changes only values. A different order or spacing would fail the check after
    // closing, even with equal values.
    const QByteArray stored = TSettingsText::FirstSave()
                                  .Set("Game/EngineExecutable", "/opt/quake/quakespasm")
                                  .Set("Expansions/HipnoticChecked", "True")
                                  .Set("Options/Mode", "800")
                                  .Set("Options/Skill", "4")
                                  .Set("Options/Bpp32Checked", "False")
                                  .Set("Options/WindowChecked", "True")
                                  .Set("Misc/Arguments", "-nosound &amp; more")
                                  .Bytes();
    WriteSettingsFile(stored);
    TMain& w = OpenWindow();
    EXPECT_EQ(w.fnEngine->text(), "/opt/quake/quakespasm");
    EXPECT_TRUE(w.cbHipnotic->isChecked());
    EXPECT_FALSE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbBpp->isChecked());
    EXPECT_TRUE(w.cbWindow->isChecked());
    EXPECT_EQ(w.cmbMode->currentText(), "800");
    EXPECT_EQ(w.cmbSkill->currentText(), "Nightmare");
    // The file holds the XML escape &amp;, which the field must show as a plain ampersand and the
    // save must escape again.
    EXPECT_EQ(w.edArgs->text(), "-nosound & more");
    EXPECT_EQ(ReadSettingsFile(), stored);

    // Closing is the first save of the run: it rewrites the file, in the same bytes.
    w.close();
    EXPECT_EQ(ReadSettingsFile(), stored);
}

TEST_F(Startup, BothExpansionsStoredTickedLeaveRogueTicked)
{
    // Both boxes are stored as True, which the window doesn't show together: Rogue stays ticked
    // and Hipnotic ends up clear.
    const QByteArray stored = TSettingsText()
                                  .Set("Game/QuakeDirectory", "")
                                  .Set("Expansions/RogueChecked", "True")
                                  .Set("Expansions/HipnoticChecked", "True")
                                  .Set("Options/Mode", "(desktop)")
                                  .Set("Misc/Arguments", "")
                                  .Bytes();
    WriteSettingsFile(stored);
    TMain& w = OpenWindow();
    EXPECT_TRUE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbHipnotic->isChecked());
    // Clearing Hipnotic while loading must not count as a change to save, so the file still says
    // True for both.
    EXPECT_EQ(ReadSettingsFile(), stored);
}

TEST_F(Startup, SkillAndModeFollowWhatIsStored)
{
    // Each case gives the stored text, the index and mode it leads to, and the skill written on
    // closing. For example, 7 selects index 2 and is saved as 2, while $3 is read as hexadecimal,
    // selects index 3 and is saved in decimal as 3.
    const struct {
        QByteArray stored;
        int skillIndex;
        QString mode;
        QByteArray savedSkill;
    } cases[]{
        // outside the box's entries: the initial entry
        {TSettingsText().Set("Options/Skill", "7").Bytes(), 2, "(desktop)", "Skill=\"2\""},
        // no entry; an empty mode stays empty
        {TSettingsText().Set("Options/Skill", "-1").Set("Options/Mode", "").Bytes(), -1, "", "Skill=\"-1\""},
        {TSettingsText().Set("Options/Skill", "$3").Set("Options/Mode", "(default)").Bytes(), 3, "(default)",
         "Skill=\"3\""},
    };
    for (const auto& c : cases) {
        WriteSettingsFile(c.stored);
        TMain& w = OpenWindow();
        EXPECT_EQ(w.cmbSkill->currentIndex(), c.skillIndex) << c.stored.constData();
        EXPECT_EQ(w.cmbMode->currentText(), c.mode) << c.stored.constData();
        // Closing writes the file, so the saved skill can be checked only after this.
        w.close();
        EXPECT_TRUE(ReadSettingsFile().contains(c.savedSkill)) << ReadSettingsFile().constData();
    }
}

TEST_F(Startup, AWrongRootElementIsReportedAtEveryStart)
{
    WriteSettingsFile(TSettingsText("CONFIG").Bytes());
    // The second round reads the file that the first one saved on closing. As that save keeps the
    // CONFIG root, the message has to appear again.
    for (int start = 0; start < 2; ++start) {
        // The box opens while the window is being opened, so the answerer must be there before
        // OpenWindow or nothing would dismiss it.
        TModalAnswerer answerer;
        TMain& w = OpenWindow();
        EXPECT_EQ(answerer.Shown().size(), 1);
        EXPECT_TRUE(answerer.Texts().value(0).startsWith("XML file has wrong root element name.\n\n"));
        EXPECT_EQ(w.cmbSkill->currentText(), "Normal");
        w.close();
        EXPECT_TRUE(ReadSettingsFile().contains("<CONFIG>"));
    }
}

TEST_F(Startup, AFileSavedByHandInTheCodePageKeepsItsValues)
{
    // What an editor writes as "ANSI": Windows-1252 bytes under a declaration of UTF-8.
    WriteSettingsFile(TSettingsText::FirstSave()
                          .Set("Game/QuakeDirectory", "C:\\Spiele\\Qu\xE4ke")
                          .Set("Misc/Arguments", "+set name \x80uro")
                          .Bytes());
    TMain& w = OpenWindow();
    // Byte E4 is ä and byte 80 is the euro sign in Windows-1252. Neither is valid UTF-8 where it
    // stands, so the right characters appear only if the reader falls back to the code page.
    EXPECT_EQ(w.fnQuakeDir->text(), QString::fromUtf8("C:\\Spiele\\Qu\u00E4ke"));
    EXPECT_EQ(w.edArgs->text(), QString::fromUtf8("+set name \u20ACuro"));
}

}   // namespace
