// The last Run's game and map at the window's start when the settings file cannot be written: the failure is shown
// once and they come back all the same. What Run keeps and the start brings back is the choices' (tests/choices).

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LastRun : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        FEngine = WriteFakeEngine(Quake + "/myquake");
    }

    // The settings file of a player who scanned the standard Quake folder, with a last run element when one is
    // given: exactly what the start's own save writes back when the selection ticks no expansion.
    QByteArray StoredSettings(const QByteArray& lastRunAttributes) const
    {
        QByteArray text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Configuration>\r\n  <Game QuakeDirectory=\"" +
            Quake.toUtf8() + "\" EngineExecutable=\"" + FEngine.toUtf8() +
            "\"/>\r\n  <Expansions RogueChecked=\"False\" HipnoticChecked=\"False\"/>\r\n"
            "  <Options Mode=\"(desktop)\" Skill=\"2\" Bpp32Checked=\"True\" WindowChecked=\"False\"/>\r\n"
            "  <Misc Arguments=\"\"/>\r\n";
        if (!lastRunAttributes.isEmpty())
            text += "  <LastRun " + lastRunAttributes + "/>\r\n";
        return text + "</Configuration>\r\n";
    }

    void ExpectSelected(const QString& game, const QString& map, const std::string& context)
    {
        EXPECT_EQ(FWindow->lbGames->SelectedText(), game) << context;
        EXPECT_EQ(FWindow->lbMaps->SelectedText(), map) << context;
    }

    QString FEngine;
};

TEST_F(LastRun, ASettingsFileThatCannotBeWrittenStillLetsTheStartComplete)
{
    WriteSettingsFile(StoredSettings("Map=\"other\" Game=\"mymod\""));
    ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TModalAnswerer answerer;
    OpenWindow();
    // The start's own save fails once; the last run comes back all the same.
    ASSERT_EQ(answerer.Shown().size(), 1) << answerer.Texts().join('|').toStdString();
    EXPECT_TRUE(answerer.Texts().first().startsWith("Unable to create file"));
    ExpectSelected("mymod", "other", "a file that cannot be written");
    FWindow->close();
    EXPECT_FALSE(FWindow->isVisible());
    QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}   // namespace
