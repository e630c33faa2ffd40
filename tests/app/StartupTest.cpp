// Starting with a stored settings file: every value reaches its control, loading saves nothing, and closing
// writes the file back in its own format.

#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/FileNameEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using Startup = TWindowTest;

QByteArray SettingsText(const QByteArray& game, const QByteArray& expansions, const QByteArray& options,
                        const QByteArray& misc)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Configuration>\r\n  <Game " + game +
           "/>\r\n  <Expansions " + expansions + "/>\r\n  <Options " + options + "/>\r\n  <Misc " + misc +
           "/>\r\n</Configuration>\r\n";
}

TEST_F(Startup, StoredValuesReachEveryControlAndLoadingSavesNothing)
{
    const QByteArray stored = SettingsText(
        "QuakeDirectory=\"\" EngineExecutable=\"/opt/quake/quakespasm\"",
        "RogueChecked=\"False\" HipnoticChecked=\"True\"",
        "Mode=\"800\" Skill=\"4\" Bpp32Checked=\"False\" WindowChecked=\"True\"", "Arguments=\"-nosound &amp; more\"");
    WriteSettingsFile(stored);
    TMain& w = OpenWindow();
    EXPECT_EQ(w.fnEngine->text(), "/opt/quake/quakespasm");
    EXPECT_TRUE(w.cbHipnotic->isChecked());
    EXPECT_FALSE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbBpp->isChecked());
    EXPECT_TRUE(w.cbWindow->isChecked());
    EXPECT_EQ(w.cmbMode->currentText(), "800");
    EXPECT_EQ(w.cmbSkill->currentText(), "Nightmare");
    EXPECT_EQ(w.edArgs->text(), "-nosound & more");
    EXPECT_EQ(ReadSettingsFile(), stored);

    // Closing is the first save of the run: it rewrites the file, in the same bytes.
    w.close();
    EXPECT_EQ(ReadSettingsFile(), stored);
}

TEST_F(Startup, BothExpansionsStoredTickedLeaveRogueTicked)
{
    const QByteArray stored = SettingsText("QuakeDirectory=\"\"", "RogueChecked=\"True\" HipnoticChecked=\"True\"",
                                           "Mode=\"(desktop)\"", "Arguments=\"\"");
    WriteSettingsFile(stored);
    TMain& w = OpenWindow();
    EXPECT_TRUE(w.cbRogue->isChecked());
    EXPECT_FALSE(w.cbHipnotic->isChecked());
    EXPECT_EQ(ReadSettingsFile(), stored);
}

TEST_F(Startup, SkillAndModeFollowWhatIsStored)
{
    const struct {
        QByteArray options;
        int skillIndex;
        QString mode;
        QByteArray savedSkill;
    } cases[]{
        {"Skill=\"7\"", 2, "(desktop)", "Skill=\"2\""},        // outside the box's entries: the initial entry
        {"Skill=\"-1\" Mode=\"\"", -1, "", "Skill=\"-1\""},    // no entry; an empty mode stays empty
        {"Skill=\"$3\" Mode=\"(default)\"", 3, "(default)", "Skill=\"3\""},
    };
    for (const auto& c : cases) {
        WriteSettingsFile(SettingsText("QuakeDirectory=\"\"", "", c.options, ""));
        TMain& w = OpenWindow();
        EXPECT_EQ(w.cmbSkill->currentIndex(), c.skillIndex) << c.options.constData();
        EXPECT_EQ(w.cmbMode->currentText(), c.mode) << c.options.constData();
        w.close();
        EXPECT_TRUE(ReadSettingsFile().contains(c.savedSkill)) << ReadSettingsFile().constData();
    }
}

TEST_F(Startup, AWrongRootElementIsReportedAtEveryStart)
{
    WriteSettingsFile("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<CONFIG/>\r\n");
    for (int start = 0; start < 2; ++start) {
        TModalAnswerer answerer;
        TMain& w = OpenWindow();
        EXPECT_EQ(answerer.Shown().size(), 1);
        EXPECT_TRUE(answerer.Texts().value(0).startsWith("XML file has wrong root element name.\n\n"));
        EXPECT_EQ(w.cmbSkill->currentText(), "Normal");
        w.close();
        EXPECT_TRUE(ReadSettingsFile().contains("<CONFIG>"));
    }
}

} // namespace
