// The settings file as written: its exact bytes, what survives a save, and when a save writes at all.
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/LauncherSettings.h"
#include "settings/XmlConfig.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // Path is initialized from Dir, so Dir has to come first. No file exists under that name until
    // a test writes or saves one.
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");

    // Set up as the window does it: the root name first, then the file.
    void Open(TXmlConfig& cfg) const
    {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(Path);
    }
};

// Values left at their defaults are written as well, so the file lists all nine keys from the
// start. A successful save clears the changed mark.
TEST_F(SettingsFile, FirstSaveWithoutAFileWritesAllNineKeys)
{
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_FALSE(QFileInfo::exists(Path)) << "opening never writes";
    TLauncherSettings values;
    values.QuakeDirectory = "C:\\Quake";
    values.EngineExecutable = "C:\\Quake\\glquake.exe";
    values.HipnoticChecked = true;
    WriteLauncherSettings(cfg, values);

    EXPECT_EQ(ReadFileBytes(Path), TSettingsText::FirstSave()
                                       .Set("Game/QuakeDirectory", R"(C:\Quake)")
                                       .Set("Game/EngineExecutable", R"(C:\Quake\glquake.exe)")
                                       .Set("Expansions/HipnoticChecked", "True")
                                       .Bytes());
    EXPECT_FALSE(cfg.Changed());
}

// Writing the same bytes again could not be seen from the contents, so the file's modification
// time is set far into the past: if it is still there after a save, nothing was written.
TEST_F(SettingsFile, SaveWithoutChangeLeavesTheFileUntouchedButTheFirstSaveOfARunWrites)
{
    TLauncherSettings values;
    values.QuakeDirectory = "/games/quake";
    {
        TXmlConfig cfg;
        Open(cfg);
        WriteLauncherSettings(cfg, values);
    }
    const QByteArray written = ReadFileBytes(Path);
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    const auto stampLongAgo = [&] {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };
    stampLongAgo();

    TXmlConfig cfg;
    Open(cfg);
    WriteLauncherSettings(cfg, values);   // a new run: the root name marked the store changed
    EXPECT_NE(QFileInfo(Path).lastModified().toUTC(), longAgo);
    EXPECT_EQ(ReadFileBytes(Path), written);

    stampLongAgo();
    // Both calls store values the document already holds, so neither marks the store as changed
    // and WriteIfChanged has nothing to do. The new Skill below then makes a save write again.
    WriteLauncherSettings(cfg, values);
    cfg.WriteText("Game/QuakeDirectory", "/games/quake");
    EXPECT_FALSE(cfg.Changed());
    cfg.WriteIfChanged();
    EXPECT_EQ(QFileInfo(Path).lastModified().toUTC(), longAgo);

    values.Skill = 4;
    WriteLauncherSettings(cfg, values);
    EXPECT_NE(QFileInfo(Path).lastModified().toUTC(), longAgo);
    EXPECT_TRUE(ReadFileBytes(Path).contains(R"(Skill="4")"));
}

struct THandEditedCase {
    const char* Name;
    QByteArray OnDisk;
    QStringList FirstRead;   // among the values the first run reads
    std::function<void(TLauncherSettings&)> Change;
    QByteArray Saved;   // by each of two runs that read the file, make the change and save
};

// Comments and texts keep their place among the elements, comments outside the root included. In
// the second case a CDATA section comes back as ordinary escaped text, and the words before and
// after Sub get lines of their own, while the line break and tab within the text between the
// sections stay as typed.
TEST_F(SettingsFile, HandEditedFileKeepsWhatIsNotTheLaunchersThroughEverySave)
{
    // In the first case "game" and "OPTIONS" are foreign sections because letter case counts, so
    // Game, Expansions and Misc are added after the last element. Options is filled in place: Mode
    // goes from 640x480 to 800, Zoom stays, and the three missing keys are added. Attributes are
    // sorted by name length, then by letter, which turns b, aa, a into a, b, aa.
    const THandEditedCase cases[] = {
        // LF line ends, single quotes and unsorted attributes: the layout of the file on disk does not matter,
        // its elements and attributes do; missing sections are added.
        {"unknown parts",
         "<?xml version='1.0'?>\n"
         "<!-- edited by hand -->\n"
         "<Configuration Version='3'>\n"
         "\t<game QuakeDirectory='D:\\Old'/>\n"
         "\t<Options Zoom='2' Mode='640x480'><History Last='e1m1'>text</History></Options>\n"
         "\t<Extra b='2' aa='3' a='1'/>\n"
         "\t<OPTIONS Mode='1024'/>\n"
         "</Configuration>\n",
         {"QuakeDirectory=", "Mode=640x480"},   // the section "game" is not "Game"
         [](TLauncherSettings& values) { values.Mode = "800"; },
         CrlfLines({R"(<?xml version="1.0" encoding="utf-8"?>)", R"(<!-- edited by hand -->)",
                    R"(<Configuration Version="3">)", R"(  <game QuakeDirectory="D:\Old"/>)",
                    R"(  <Options Mode="800" Zoom="2" Skill="2" Bpp32Checked="True" WindowChecked="False">)",
                    R"(    <History Last="e1m1">text</History>)", R"(  </Options>)", R"(  <Extra a="1" b="2" aa="3"/>)",
                    R"(  <OPTIONS Mode="1024"/>)", R"(  <Game QuakeDirectory="" EngineExecutable=""/>)",
                    R"(  <Expansions RogueChecked="False" HipnoticChecked="False"/>)", R"(  <Misc Arguments=""/>)",
                    R"(</Configuration>)"})},
        // The white space around a text is the layout, which the writer makes; what lies within stays as written.
        {"comments and texts",
         "<?xml version=\"1.0\"?>\n"
         "<!-- Ostryx settings, kept by hand -->\n"
         "<Configuration>\n"
         "\t<!-- moved to the new disk -->\n"
         "\t<Game QuakeDirectory=\"/games/quake\">also in /mnt/q &amp; on the NAS</Game>\n"
         "\tBetween sections: a &lt;b&gt; &amp; <![CDATA[<c> & d]]>\n"
         "\t  and a second line\n"
         "\t<Options Mode=\"640\">\n"
         "\t\t<!--two\n"
         "\t\tlines-->\n"
         "\t\tbefore <Sub/> after\n"
         "\t</Options>\n"
         "</Configuration>\n"
         "<!-- the end -->\n",
         {"QuakeDirectory=/games/quake", "Mode=640"},
         [](TLauncherSettings& values) { values.QuakeDirectory = "/games/q2"; },
         CrlfLines({R"(<?xml version="1.0" encoding="utf-8"?>)", R"(<!-- Ostryx settings, kept by hand -->)",
                    R"(<Configuration>)", R"(  <!-- moved to the new disk -->)",
                    R"(  <Game QuakeDirectory="/games/q2" EngineExecutable="">also in /mnt/q &amp; on the NAS</Game>)",
                    R"(  Between sections: a &lt;b&gt; &amp; &lt;c&gt; &amp; d)", "\t  and a second line",
                    R"(  <Options Mode="640" Skill="2" Bpp32Checked="True" WindowChecked="False">)", R"(    <!--two)",
                    "\t\tlines-->", R"(    before)", R"(    <Sub/>)", R"(    after)", R"(  </Options>)",
                    R"(  <Expansions RogueChecked="False" HipnoticChecked="False"/>)", R"(  <Misc Arguments=""/>)",
                    R"(</Configuration>)", R"(<!-- the end -->)"})},
    };
    for (const THandEditedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFileBytes(Path, c.OnDisk);
        TLauncherSettings saved;
        // The second run reads what the first one saved and must produce the same bytes, so the
        // indents and line ends the writer adds are not taken for content and do not pile up from
        // save to save.
        for (int run = 0; run < 2; ++run) {
            TXmlConfig cfg;
            Open(cfg);
            TLauncherSettings values = ReadLauncherSettings(cfg);
            if (run == 0) {
                for (const QString& value : c.FirstRead)
                    EXPECT_TRUE(SettingsFields(values).contains(value)) << value.toStdString();
            } else {
                EXPECT_EQ(SettingsFields(values), SettingsFields(saved)) << "what the first run saved";
            }
            c.Change(values);
            WriteLauncherSettings(cfg, values);
            saved = values;
            EXPECT_EQ(ReadFileBytes(Path), c.Saved) << "run " << run;
        }
    }
}

// Reading and writing both use the first matching section, and the duplicate is carried along
// untouched. WriteText adds no other keys, which is why the rest of the nine do not appear in the
// file.
TEST_F(SettingsFile, TheFirstSectionOfAGivenNameIsTheOneReadAndWritten)
{
    WriteFileBytes(Path,
                   R"(<Configuration><Game QuakeDirectory="first"/><Game QuakeDirectory="second"/></Configuration>)");
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "first");
    cfg.WriteText("Game/QuakeDirectory", "changed");
    cfg.WriteIfChanged();
    EXPECT_EQ(ReadFileBytes(Path), CrlfLines({R"(<?xml version="1.0" encoding="utf-8"?>)", R"(<Configuration>)",
                                              R"(  <Game QuakeDirectory="changed"/>)",
                                              R"(  <Game QuakeDirectory="second"/>)", R"(</Configuration>)"}));
}

// Both reads return the default they were given and add no section or attribute to the document. A
// file appears all the same, because setting the root name marked the store as changed.
TEST_F(SettingsFile, ReadingCreatesNothing)
{
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", "x"), "x");
    EXPECT_EQ(cfg.ReadInteger("Options/Skill", 2), 2);
    cfg.WriteIfChanged();
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText().Bytes());
}

// An XML parser turns a literal tab or line break in an attribute value into a blank, so these are
// written as character references and come back as typed. The apostrophe can stand as it is within
// double quotes. WriteText does not use the code page: é is stored as its plain UTF-8 bytes C3 A9.
TEST_F(SettingsFile, SpecialCharactersAreEscapedAndReadBackAsTyped)
{
    const QString arguments = "+map \"e1m1\" & <x> a\tb\nc\rd\r\n ' ]]> \u00e9\u20ac\U0001F600";
    {
        TXmlConfig cfg;
        Open(cfg);
        cfg.WriteText("Misc/Arguments", arguments);
    }
    EXPECT_EQ(ReadFileBytes(Path),
              TSettingsText()
                  .Set("Misc/Arguments", "+map &quot;e1m1&quot; &amp; &lt;x&gt; a&#x9;b&#xA;c&#xD;d&#xD;&#xA; ' ]]&gt; "
                                         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")
                  .Bytes());
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(cfg.ReadText("Misc/Arguments", ""), arguments);
}

// The code page belongs to WriteLauncherSettings and ReadLauncherSettings, not to the store:
// ReadText shows the ä as the two characters Ã and ¤, and ReadLauncherSettings joins them again.
// U+0141 in the arguments is C5 81 in UTF-8, so a byte without a Windows-1252 character has to
// survive the round trip too.
TEST_F(SettingsFile, CodePageTextsAreStoredAsTheirBytesAndComeBackUnchanged)
{
    TLauncherSettings values;
    values.QuakeDirectory = "C:\\Spiele\\Qu\u00e4ke";
    values.Arguments = "+name \u0141\u00f3d\u017a \u20ac";   // UTF-8 bytes include 0x81, which Windows-1252 lacks
    {
        TXmlConfig cfg;
        Open(cfg);
        WriteLauncherSettings(cfg, values);
    }
    const QByteArray file = ReadFileBytes(Path);
    EXPECT_TRUE(file.contains("QuakeDirectory=\"C:\\Spiele\\Qu\xC3\x83\xC2\xA4ke\"")) << file.toStdString();

    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "C:\\Spiele\\Qu\u00c3\u00a4ke");
    const TLauncherSettings read = ReadLauncherSettings(cfg);
    EXPECT_EQ(read.QuakeDirectory, values.QuakeDirectory);
    EXPECT_EQ(read.Arguments, values.Arguments);
}

// Taking another file replaces the document in memory, so SetFilename has to save pending changes
// under the old name first, or they would be lost.
TEST_F(SettingsFile, ChangingTheFileNameSavesToTheOldFileAndOpensTheNewOne)
{
    const QString other = Dir.filePath("other.cfg");
    WriteFileBytes(other, R"(<Configuration><Game QuakeDirectory="other"/></Configuration>)");
    TXmlConfig cfg;
    Open(cfg);
    cfg.WriteText("Game/QuakeDirectory", "mine");

    // Changes the file without the store knowing: had the same name caused a read, ReadText would
    // now give "changed on disk".
    WriteFileBytes(Path, R"(<Configuration><Game QuakeDirectory="changed on disk"/></Configuration>)");
    cfg.SetFilename(Path);   // the same name: nothing happens, not even a read
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "mine");

    cfg.SetFilename(other);
    // The pending "mine" overwrites what was put on disk meanwhile; the store does not merge the
    // two. Loading the other file leaves the store unmarked, so a save right after it would write
    // nothing.
    EXPECT_TRUE(ReadFileBytes(Path).contains(R"(QuakeDirectory="mine")"));
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "other");
    EXPECT_FALSE(cfg.Changed());
}

// WriteText changes the document in memory alone. The destructor writes what is pending, so
// leaving the inner scope is what creates the file that the second store reads.
TEST_F(SettingsFile, PendingChangesAreWrittenWhenTheStoreIsDestroyed)
{
    {
        TXmlConfig cfg;
        Open(cfg);
        cfg.WriteText("Game/QuakeDirectory", "/games/quake");
        EXPECT_FALSE(QFileInfo::exists(Path));
    }
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "/games/quake");
}

}   // namespace
