// Map titles: the message of the worldspawn, read from loose maps and from maps inside archives as the walk records
// them; the three map versions, Quake's characters, and damaged maps, which give no title and no error.
#include "DiscoveryFixtures.h"

#include "discovery/MapTitle.h"
#include "discovery/MapTitleReader.h"
#include "tests/support/MapFiles.h"

#include <QHash>

namespace {

struct TTitleCase {
    QByteArray Name;
    QByteArray Map;
    QString Title;
    std::optional<quint32> Cut;   // the map ends after this many bytes
};

QByteArray WithLump(QByteArray map, quint32 offset, quint32 length)
{
    return map.replace(4, 8, LittleEndian32(offset) + LittleEndian32(length));
}

std::vector<TTitleCase> TitleCases()
{
    const QByteArray titled = MapBytes(kBsp29Version, EntitiesWithMessage("The Slipgate Complex"));
    const QByteArray wadBeyondTheFirstBytes =
        "{\n\"wad\" \"" + QByteArray(4096, 'w') + "\"\n\"message\" \"Too far\"\n}\n";
    return {
        {"quake", titled, "The Slipgate Complex", std::nullopt},
        {"bsp2", MapBytes(kBsp2Version, EntitiesWithMessage("Vaults of Zin")), "Vaults of Zin", std::nullopt},
        {"2psb", MapBytes(kBsp2psbVersion, EntitiesWithMessage("The Wind Tunnels")), "The Wind Tunnels", std::nullopt},
        // High bit dropped, the bracket and digit glyphs, control characters and the engine's \n as blanks.
        {"charset",
         MapBytes(kBsp29Version,
                  EntitiesWithMessage("  \xD4he\x10\x12\x13\x11 \x0A\x09Hall\\nof\x01\x7F\x8A\xB1\x9B Doors ")),
         "The[01] Hall of 19 Doors", std::nullopt},
        {"nomessage",
         MapBytes(kBsp29Version, "{\n\"classname\" \"worldspawn\"\n}\n{\n\"message\" \"not the first entity's\"\n}\n"),
         "", std::nullopt},
        {"beyond4k", MapBytes(kBsp29Version, wadBeyondTheFirstBytes), "", std::nullopt},
        {"otherversion", MapBytes(LittleEndian32(30), EntitiesWithMessage("Hidden")), "", std::nullopt},
        {"empty", QByteArray(), "", std::nullopt},
        {"cutheader", titled, "", 8},
        {"cutlump", titled, "", 124 + 20},
        {"lumppastend", WithLump(titled, 0xFFFFFFF0, 16), "", std::nullopt},
        {"lumplongerthanmap", WithLump(titled, 124, 0xFFFFFFFF), "", std::nullopt},
    };
}

using MapTitle = TTemporaryFolderTest;

TEST_F(MapTitle, LooseAndArchivedMapsAsTheWalkRecordsThem)
{
    const std::vector<TTitleCase> cases = TitleCases();
    // The archive stores each map whole, after a file that is none: only the entry says where a map begins and ends.
    QList<TStoredFile> stored{{"progs/player.mdl", "not a map", std::nullopt}};
    QHash<QString, QString> titles;
    for (const TTitleCase& c : cases) {
        File("id1/maps/" + c.Name + ".bsp", c.Cut ? c.Map.first(*c.Cut) : c.Map);
        stored.push_back({"maps/" + c.Name + ".bsp", c.Map, c.Cut});
        titles.insert(QString::fromLatin1(c.Name), c.Title);
    }
    File("id1/pak0.pak", PakWithFiles(stored));

    TMapCatalogue catalogue;
    ASSERT_TRUE(WalkQuakeFolder(FDir.path(), catalogue).empty());
    ASSERT_EQ(catalogue.Maps().size(), 2 * cases.size());
    // One reader for all, as a list reads them: archived and loose maps in turn.
    TMapTitleReader reader;
    for (std::size_t index = 0; index < catalogue.Maps().size(); ++index) {
        const QString map = catalogue.Maps()[index].Map.toString();
        const std::optional<TMapLocation> location = catalogue.Maps().Location(index);
        ASSERT_TRUE(location) << map.toStdString();
        SCOPED_TRACE(location->File.toStdString() + " " + map.toStdString());
        EXPECT_EQ(reader.Read(*location), titles.value(map));
    }
}

TEST_F(MapTitle, MissingFilesAndEntriesBeyondTheArchiveGiveNoTitle)
{
    const QByteArray map = MapBytes(kBsp29Version, EntitiesWithMessage("Titled"));
    File("pak0.pak", PakWithFiles({{"maps/a.bsp", map, std::nullopt}}));
    const qint64 archiveSize = 12 + map.size() + 64;
    TMapTitleReader reader;
    EXPECT_EQ(reader.Read({Path("pak0.pak"), 12, map.size()}), "Titled");
    EXPECT_EQ(reader.Read({Path("pak0.pak"), 12 + 64, map.size()}), "");
    EXPECT_EQ(reader.Read({Path("pak0.pak"), archiveSize + 1, map.size()}), "");
    EXPECT_EQ(reader.Read({Path("pak0.pak"), -1, map.size()}), "");
    EXPECT_EQ(reader.Read({Path("missing.bsp"), 0, std::nullopt}), "");
    MakeFolders(Path("maps/folder.bsp"));
    EXPECT_EQ(reader.Read({Path("maps/folder.bsp"), 0, std::nullopt}), "");
}

TEST(MapTitleText, EntityTextAsTheEngineReadsIt)
{
    const struct {
        QByteArray Entities;
        QString Title;
    } cases[] = {
        {"// made by hand\n{ \"message\" \"Hello\" }", "Hello"},
        {"{ message Bare }", "Bare"},
        {"{ \"message\" \"first\" \"message\" \"second\" }", "second"},
        {"{ \"Message\" \"other key\" }", ""},
        {"{ \"message\" \"cut short", ""},
        {"{ \"message\" }", ""},
        {"\"message\" \"no brace\"", ""},
        {QByteArray("{ \"message\" \"before") + '\0' + "after\" }", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entities.toStdString());
        EXPECT_EQ(TitleOfEntities(c.Entities), c.Title);
    }
}

}   // namespace
