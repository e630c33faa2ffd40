// The launcher's nine keys: their defaults, their values as read, and a full round trip through the file.
#include "SystemCodePage.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/LauncherSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LauncherSettings, EveryKeyMissingFromTheStoreReadsAsItsDefault)
{
    const QStringList defaults = SettingsFields(TLauncherSettings());
    EXPECT_EQ(SettingsFields(ReadLauncherSettings(TXmlConfig())), defaults);
    TXmlConfig otherKeys;
    otherKeys.WriteText("Options/Zoom", "2");
    otherKeys.WriteText("game/QuakeDirectory", "/elsewhere");
    EXPECT_EQ(SettingsFields(ReadLauncherSettings(otherKeys)), defaults);
}

TEST(LauncherSettings, EveryStoredValueIsReadBackNotItsDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ostryx.cfg");
    TLauncherSettings stored;
    stored.QuakeDirectory = "/home/player/Qu\u00e4ke";
    stored.EngineExecutable = "/usr/bin/quakespasm";
    stored.HipnoticChecked = true;
    stored.RogueChecked = true;   // the window lets only one stay ticked; the store keeps what it is given
    stored.Bpp32Checked = false;
    stored.WindowChecked = true;
    stored.Mode = "";   // an empty mode stays empty
    stored.Skill = 4;
    stored.Arguments = "+map \"e1m1\" -nosound";
    const QStringList defaults = SettingsFields(TLauncherSettings());
    for (qsizetype field = 0; field < defaults.size(); ++field)
        ASSERT_NE(SettingsFields(stored)[field], defaults[field]) << "a value the test stores is its default";
    {
        TXmlConfig cfg;
        cfg.SetRootName("Configuration");
        cfg.SetFilename(path);
        WriteLauncherSettings(cfg, stored);
    }
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    cfg.SetFilename(path);
    EXPECT_EQ(SettingsFields(ReadLauncherSettings(cfg)), SettingsFields(stored));
}

TEST(LauncherSettings, AFileWrittenByHandInUtf8IsReadAsWrittenAndSavedInTheLaunchersForm)
{
    if (const std::optional<std::string> reason = OtherCodePageReason())
        GTEST_SKIP() << "the stored form below is Windows-1252's, and " << *reason;
    QTemporaryDir dir;
    const QString path = dir.filePath("ostryx.cfg");
    WriteFileBytes(path, "<Configuration><Game QuakeDirectory=\"/home/me/Qu\xC3\xA4ke \xE6\x97\xA5\xE6\x9C\xAC\"/>"
                         "<Misc Arguments=\"+name Qu\xC3\xA4ke\"/></Configuration>");
    const auto open = [&](TXmlConfig& cfg) {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(path);
    };
    {
        TXmlConfig cfg;
        open(cfg);
        const TLauncherSettings read = ReadLauncherSettings(cfg);
        EXPECT_EQ(read.QuakeDirectory, "/home/me/Qu\u00e4ke \u65e5\u672c");
        EXPECT_EQ(read.Arguments, "+name Qu\u00e4ke");
        WriteLauncherSettings(cfg, read);
    }
    const QByteArray written = ReadFileBytes(path);
    EXPECT_TRUE(written.contains("QuakeDirectory=\"/home/me/Qu\xC3\x83\xC2\xA4ke \xC3\xA6\xE2\x80\x94\xC2\xA5\xC3\xA6\xC5\x93\xC2\xAC\""))
        << written.toStdString();
    TXmlConfig cfg;
    open(cfg);
    EXPECT_EQ(ReadLauncherSettings(cfg).QuakeDirectory, "/home/me/Qu\u00e4ke \u65e5\u672c");
}

TEST(LauncherSettings, SkillIsReturnedAsReadEvenOutsideTheBoxsEntries)
{
    for (const int skill : {7, -1, -5}) {
        TXmlConfig cfg;
        cfg.WriteInteger("Options/Skill", skill);
        EXPECT_EQ(ReadLauncherSettings(cfg).Skill, skill);
    }
    TXmlConfig cfg;
    cfg.WriteText("Options/Skill", "3 ");
    EXPECT_EQ(ReadLauncherSettings(cfg).Skill, 2);
}

} // namespace
