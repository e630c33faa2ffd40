// The launcher's nine keys: their defaults, their values as read, and a full round trip through the file; and the
// game, map and expansion boxes of the last Run, in an element of their own.
#include "SystemCodePage.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/LauncherSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two near misses are stored in the second half: an attribute outside the nine keys inside a
// section that is used, and the right attribute under "game" instead of "Game". Neither may reach
// a field, so the lookup has to match the section's letter case.
TEST(LauncherSettings, EveryKeyMissingFromTheStoreReadsAsItsDefault)
{
    const QStringList defaults = SettingsFields(TLauncherSettings());
    EXPECT_EQ(SettingsFields(ReadLauncherSettings(TXmlConfig())), defaults);
    TXmlConfig otherKeys;
    otherKeys.WriteText("Options/Zoom", "2");
    otherKeys.WriteText("game/QuakeDirectory", "/elsewhere");
    EXPECT_EQ(SettingsFields(ReadLauncherSettings(otherKeys)), defaults);
}

// A value lost on the way would come back as its default, so each value stored here has to differ
// from its default, which the loop checks first. The writing store is gone before a second one
// opens the file, so the file alone links the two.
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

// In the launcher's own form each UTF-8 byte of a text is taken for a Windows-1252 character and
// encoded again; a file typed by hand holds plain UTF-8. As Windows-1252 the typed Quäke would
// have the byte E4 before the k, which is not valid UTF-8, and the two Japanese characters have no
// byte there at all. Both texts must still come back as typed.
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
    // The ä is C3 A4 in UTF-8; taken as Windows-1252 these bytes are Ã and ¤, which the file holds
    // as C3 83 and C2 A4. In the same way the byte 97 of the first Japanese character becomes a
    // dash, E2 80 94.
    const QByteArray written = ReadFileBytes(path);
    EXPECT_TRUE(written.contains(
        "QuakeDirectory=\"/home/me/Qu\xC3\x83\xC2\xA4ke \xC3\xA6\xE2\x80\x94\xC2\xA5\xC3\xA6\xC5\x93\xC2\xAC\""))
        << written.toStdString();
    TXmlConfig cfg;
    open(cfg);
    EXPECT_EQ(ReadLauncherSettings(cfg).QuakeDirectory, "/home/me/Qu\u00e4ke \u65e5\u672c");
}

// The stored number is handed on without clamping, so code that uses Skill as an index has to
// check the range itself. A text that is not purely a number gives the default: "3 " with its
// trailing blank reads as 2, not as 3.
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

// The nine keys' lines as the first save of a run writes them with Hipnotic ticked and every other value at its
// default.
QByteArray DefaultSettingsLines()
{
    // Ends without the closing root tag, so that a caller can put a LastRun element before it.
    // Attributes run from the shortest name to the longest: Mode has 4 letters, Skill 5,
    // Bpp32Checked 12, WindowChecked 13. The Options line needs the x delimiter because the
    // parenthesis and quote after "desktop" would end a plain raw string.
    return CrlfLines({R"(<?xml version="1.0" encoding="utf-8"?>)", "<Configuration>",
                      R"(  <Game QuakeDirectory="" EngineExecutable=""/>)",
                      R"(  <Expansions RogueChecked="False" HipnoticChecked="True"/>)",
                      R"x(  <Options Mode="(desktop)" Skill="2" Bpp32Checked="True" WindowChecked="False"/>)x",
                      R"(  <Misc Arguments=""/>)"});
}

TEST(LauncherSettings, TheLastRunFollowsTheNineKeysInTheFilesOwnFormAndOnlyRunReplacesIt)
{
    if (const std::optional<std::string> reason = OtherCodePageReason())
        GTEST_SKIP() << "the stored form below is Windows-1252's, and " << *reason;
    QTemporaryDir dir;
    const QString path = dir.filePath("ostryx.cfg");
    const auto open = [&](TXmlConfig& cfg) {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(path);
    };
    TLauncherSettings values;
    values.HipnoticChecked = true;
    // The fields are Game, Map, HipnoticChecked and RogueChecked, in that order. The game name
    // carries quotes, an ampersand, angle brackets and an ä, so it passes through both the
    // escaping and the code page.
    const TLastRun lastRun{"mods/Qu\u00e4ke \"&<1>\"", "e1m1 of (id1)", true, false};
    {
        TXmlConfig cfg;
        open(cfg);
        const TLastRun none = ReadLastRun(cfg);
        EXPECT_EQ(none.Game, "");
        EXPECT_EQ(none.Map, "");
        EXPECT_EQ(none.HipnoticChecked, std::nullopt);
        EXPECT_EQ(none.RogueChecked, std::nullopt);
        WriteLauncherSettings(cfg, values, lastRun);
    }
    // Attributes by name length, texts through the code page and escaped like every other value.
    const QByteArray expected =
        DefaultSettingsLines() +
        CrlfLines({"  <LastRun Map=\"e1m1 of (id1)\" Game=\"mods/Qu\xC3\x83\xC2\xA4ke &quot;&amp;&lt;1&gt;&quot;\" "
                   "RogueChecked=\"False\" HipnoticChecked=\"True\"/>",
                   "</Configuration>"});
    EXPECT_EQ(ReadFileBytes(path), expected);

    // Saves other than Run's keep the element as it stands, the first save of a run included.
    {
        TXmlConfig cfg;
        open(cfg);
        const TLastRun read = ReadLastRun(cfg);
        EXPECT_EQ(read.Game, lastRun.Game);
        EXPECT_EQ(read.Map, lastRun.Map);
        EXPECT_EQ(read.HipnoticChecked, true);
        EXPECT_EQ(read.RogueChecked, false);
        // The Expansions section goes to False and back while LastRun keeps its own
        // HipnoticChecked at True: the two share attribute names but not values. Ending on the
        // first values lets the same expected bytes serve again.
        values.HipnoticChecked = false;
        WriteLauncherSettings(cfg, values);
        values.HipnoticChecked = true;
        WriteLauncherSettings(cfg, values);
    }
    EXPECT_EQ(ReadFileBytes(path), expected);

    {
        TXmlConfig cfg;
        open(cfg);
        // An empty Map is stored as an empty attribute and replaces the earlier map, unlike an
        // expansion box without a value, which leaves the stored one alone.
        WriteLauncherSettings(cfg, values, TLastRun{"(id1)", "", false, true});
    }
    EXPECT_EQ(ReadFileBytes(path),
              DefaultSettingsLines() +
                  CrlfLines({R"x(  <LastRun Map="" Game="(id1)" RogueChecked="True" HipnoticChecked="False"/>)x",
                             "</Configuration>"}));
}

struct TLastRunBoxesCase {
    const char* Element;   // the LastRun element as it stands in the file
    std::optional<bool> Hipnotic, Rogue;
};

// Letter case does not matter for True and False, but 1, yes, an empty text and a True with a
// leading blank count as no value. The boxes are judged separately: with HipnoticChecked alone in
// the element, it reads true and the other box none.
TEST(LauncherSettings, TheLastRunsExpansionBoxesReadAsStoredAndAsNoneWhenMissingOrNotBoolean)
{
    const TLastRunBoxesCase cases[] = {
        {R"x(<LastRun Map="e1m1" Game="(id1)"/>)x", std::nullopt, std::nullopt},   // a file of an older launcher
        {R"x(<LastRun Map="e1m1" Game="(id1)" RogueChecked="True" HipnoticChecked="False"/>)x", false, true},
        {R"x(<LastRun Map="e1m1" Game="(id1)" RogueChecked="false" HipnoticChecked="TRUE"/>)x", true, false},
        {R"x(<LastRun Map="e1m1" Game="(id1)" HipnoticChecked="True"/>)x", true, std::nullopt},
        {R"x(<LastRun Map="e1m1" Game="(id1)" RogueChecked="1" HipnoticChecked=""/>)x", std::nullopt, std::nullopt},
        {R"x(<LastRun Map="e1m1" Game="(id1)" RogueChecked="yes" HipnoticChecked=" True"/>)x", std::nullopt,
         std::nullopt},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("ostryx.cfg");
    for (const auto& c : cases) {
        WriteFileBytes(path, QByteArray("<Configuration>") + c.Element + "</Configuration>");
        TXmlConfig cfg;
        cfg.SetRootName("Configuration");
        cfg.SetFilename(path);
        const TLastRun read = ReadLastRun(cfg);
        EXPECT_EQ(read.Game, "(id1)") << c.Element;
        EXPECT_EQ(read.Map, "e1m1") << c.Element;
        EXPECT_EQ(read.HipnoticChecked, c.Hipnotic) << c.Element;
        EXPECT_EQ(read.RogueChecked, c.Rogue) << c.Element;
    }
}

// The first run stores Hipnotic as true and the second passes nullopt for it, so true stays; Rogue
// goes from false to a given true and is replaced. Each run opens a store of its own, so the kept
// value comes from the file and not from memory.
TEST(LauncherSettings, ARunWithoutAnExpansionBoxsValueKeepsTheStoredOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ostryx.cfg");
    const auto runOnce = [&](const TLastRun& lastRun) {
        TXmlConfig cfg;
        cfg.SetRootName("Configuration");
        cfg.SetFilename(path);
        WriteLauncherSettings(cfg, TLauncherSettings(), lastRun);
    };
    runOnce(TLastRun{"(id1)", "e1m1", true, false});
    runOnce(TLastRun{"(hipnotic)", "hip1m1", std::nullopt, true});
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    cfg.SetFilename(path);
    const TLastRun read = ReadLastRun(cfg);
    EXPECT_EQ(read.Game, "(hipnotic)");
    EXPECT_EQ(read.HipnoticChecked, true);
    EXPECT_EQ(read.RogueChecked, true);
}

// Saving without a last run must not leave an empty LastRun element behind: the closing tag
// follows the nine keys directly.
TEST(LauncherSettings, ANewSettingsFileHasNoLastRunUntilRunStoresOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ostryx.cfg");
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    cfg.SetFilename(path);
    TLauncherSettings values;
    values.HipnoticChecked = true;
    WriteLauncherSettings(cfg, values);
    EXPECT_EQ(ReadFileBytes(path), DefaultSettingsLines() + CrlfLines({"</Configuration>"}));
}

}   // namespace
