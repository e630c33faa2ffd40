// What play sessions keep in the settings file: the engines used and each game's own choices, as elements after
// the launcher's keys that a file without play sessions never gets.
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/PlaySettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PlaySettings : public ::testing::Test {
protected:
    // The order of the calls matters: new elements are appended as they are stored, and the
    // expected bytes have the launcher's keys first, then Engines, then GameChoices.
    void Save(const QStringList& engines, const std::vector<TGameMemory>& memories)
    {
        TXmlConfig cfg;
        Open(cfg);
        StoreLauncherSettings(cfg, TLauncherSettings());
        StoreUsedEngines(cfg, engines);
        StoreGameMemories(cfg, memories);
        cfg.WriteIfChanged();
    }
    void Open(TXmlConfig& cfg)
    {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(Path);
    }
    // The first save's bytes with lines put in before the root's end.
    static QByteArray FirstSaveWith(const QByteArray& lines)
    {
        QByteArray bytes = TSettingsText::FirstSave().Bytes();
        bytes.insert(bytes.lastIndexOf("</Configuration>"), lines);
        return bytes;
    }

    // Path is initialized from Dir, so Dir has to stay declared before it.
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");
};

// A TGameMemory holds name, engine, expansion and arguments in that order, but the file sorts
// attributes by name length and then by letter, so Arguments comes before Expansion. The ä of the
// second path, C3 A4 in UTF-8, goes through the code page and is stored as C3 83 C2 A4.
TEST_F(PlaySettings, TheListsAreElementsOfTheirOwnAfterTheKeysAndReadBackAsStored)
{
    const QStringList engines{"/opt/ironwail", QString::fromUtf8("/home/sp\xc3\xa4ter/vkquake")};
    const std::vector<TGameMemory> memories{{"ad", "/opt/ironwail", "quoth", "-heapsize 256000 +set a \"b c\""},
                                            {"(id1)", "/usr/games/quakespasm", "", ""}};
    Save(engines, memories);
    EXPECT_EQ(ReadFileBytes(Path),
              FirstSaveWith(CrlfLines(
                  {"  <Engines>", "    <Engine Path=\"/opt/ironwail\"/>",
                   "    <Engine Path=\"/home/sp\xc3\x83\xc2\xa4ter/vkquake\"/>", "  </Engines>", "  <GameChoices>",
                   "    <Game Name=\"ad\" Engine=\"/opt/ironwail\" Arguments=\"-heapsize 256000 +set "
                   "a &quot;b c&quot;\" Expansion=\"quoth\"/>",
                   "    <Game Name=\"(id1)\" Engine=\"/usr/games/quakespasm\" Arguments=\"\" "
                   "Expansion=\"\"/>",
                   "  </GameChoices>"})));
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(ReadUsedEngines(cfg), engines);
    EXPECT_EQ(ReadGameMemories(cfg), memories);

    // Shorter lists take the place of the longer ones; an emptied list leaves its element.
    Save({"/opt/ironwail"}, {});
    EXPECT_EQ(ReadFileBytes(Path), FirstSaveWith(CrlfLines({"  <Engines>", "    <Engine Path=\"/opt/ironwail\"/>",
                                                            "  </Engines>", "  <GameChoices/>"})));
}

// Storing an empty list adds no element to a file that has none, whereas a list emptied later
// leaves its empty element standing.
TEST_F(PlaySettings, AFileWithoutPlaySessionsKeepsItsBytesAndReadsAsNone)
{
    Save({}, {});
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText::FirstSave().Bytes());
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_TRUE(ReadUsedEngines(cfg).isEmpty());
    EXPECT_TRUE(ReadGameMemories(cfg).empty());
}

// An Engine needs its Path and a Game its Name to count, and an element of another name inside the
// list is ignored. A Game with nothing but a Name is kept, its other three texts empty.
TEST_F(PlaySettings, EntriesWrittenByHandWithoutTheirNameArePassedOver)
{
    WriteFileBytes(
        Path, CrlfLines({"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Configuration>",
                         "  <Engines><Engine/><Engine Path=\"qs\"/><Other Path=\"x\"/></Engines>",
                         "  <GameChoices><Game Engine=\"qs\"/><Game Name=\"ad\"/></GameChoices>", "</Configuration>"}));
    TXmlConfig cfg;
    Open(cfg);
    EXPECT_EQ(ReadUsedEngines(cfg), QStringList{"qs"});
    EXPECT_EQ(ReadGameMemories(cfg), (std::vector<TGameMemory>{{"ad", "", "", ""}}));
}

// Moving b to the front keeps a and c in their order, the unknown d is put in front, and an empty
// engine changes nothing. Game memories are matched by name: ad is replaced where it stands and
// the new sm goes to the end. Letter case counts, so looking for AD gives a null pointer, which
// callers have to check for.
TEST(PlayLists, TheEngineRunLastComesFirstOnceAndAGamesEntryIsReplacedInPlace)
{
    EXPECT_EQ(WithEngineUsed({"a", "b", "c"}, "b"), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(WithEngineUsed({"a"}, "d"), (QStringList{"d", "a"}));
    EXPECT_EQ(WithEngineUsed({"a"}, ""), QStringList{"a"});

    const std::vector<TGameMemory> memories{{"ad", "e1", "", ""}, {"(id1)", "e2", "", ""}};
    EXPECT_EQ(WithGameMemory(memories, {"ad", "e3", "rogue", "-x"}),
              (std::vector<TGameMemory>{{"ad", "e3", "rogue", "-x"}, {"(id1)", "e2", "", ""}}));
    EXPECT_EQ(WithGameMemory(memories, {"sm", "e1", "", ""}).back(), (TGameMemory{"sm", "e1", "", ""}));
    ASSERT_NE(FindGameMemory(memories, "(id1)"), nullptr);
    EXPECT_EQ(FindGameMemory(memories, "(id1)")->Engine, "e2");
    EXPECT_EQ(FindGameMemory(memories, "AD"), nullptr);
}

}   // namespace
