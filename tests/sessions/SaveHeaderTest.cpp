// Save headers as the engine families write them, and starts that are cut short, damaged or foreign, which give
// what could be read and never an error.
#include "sessions/SaveHeader.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SessionFiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct THeader {
    QString Title;
    QString Kills;
    QString Map;
    std::optional<int> Skill;
    friend bool operator==(const THeader&, const THeader&) = default;
    friend void PrintTo(const THeader& h, std::ostream* out)
    {
        *out << '"' << h.Title.toStdString() << "\" \"" << h.Kills.toStdString() << "\" \"" << h.Map.toStdString()
             << "\" " << (h.Skill ? std::to_string(*h.Skill) : "none");
    }
};

THeader Parsed(QByteArrayView start)
{
    const TSaveHeader header = ParseSaveHeader(start);
    return THeader{header.Title, header.Kills, header.Map, header.Skill};
}

// Version 667: the player count, each player as a quoted name and its parameters (as many as the engine keeps),
// then the game type, skill, deathmatch, coop and teamplay, then the map.
QByteArray FteSave(QByteArrayView comment, QByteArrayView map)
{
    return "667\n" + comment.toByteArray() + "\n3\n\"ranger\"\n" + SpawnParameters(64) + "\"\"\n\"hunter\"\n" +
           SpawnParameters(64) + "3\n2.000000\n0.000000\n1.000000\n0.000000\n" + map.toByteArray() + "\n12.5\nm\n";
}

TEST(SaveHeader, FamiliesOfTheFormat)
{
    const QByteArray slipgate = SaveComment("The Slipgate Complex", 3, 65);
    struct TCase {
        const char* Family;
        QByteArray Start;
        THeader Expected;
    };
    const TCase cases[] = {
        {"classic", ClassicSave(slipgate, "e1m1"), {"The Slipgate Complex", "3/65", "e1m1", 1}},
        {"windows line ends",
         ClassicSave(slipgate, "e1m1", "2").replace("\n", "\r\n"),
         {"The Slipgate Complex", "3/65", "e1m1", 2}},
        // Skill as a float, as version 1.06 and FTE write it; the engine adds a tenth before rounding down.
        {"float skill", ClassicSave(slipgate, "e1m1", "2.950000"), {"The Slipgate Complex", "3/65", "e1m1", 3}},
        {"version 6", ClassicSave(slipgate, "start", "0.000000", "6"), {"The Slipgate Complex", "3/65", "start", 0}},
        {"version 667",
         FteSave(SaveComment("Castle of the Damned", 0, 71), "e1m2"),
         {"Castle of the Damned", "0/71", "e1m2", 2}},
        // FTE names no kills on a level without monsters.
        {"no kills", ClassicSave(QByteArray("start").leftJustified(39, '_'), "start"), {"start", "", "start", 1}},
        // A title of 22 characters or more runs into the kills, as the original engine wrote it.
        {"long title",
         ClassicSave(SaveComment("The Tower of Despair and Ruin", 12, 140), "e4m7"),
         {"The Tower of Despair a", "12/140", "e4m7", 1}},
        {"quake characters", ClassicSave(SaveComment("\xC8ub\x10\x12\x11", 1, 2), "hub"), {"Hub[0]", "1/2", "hub", 1}},
        {"leading lines",
         "// saved game\n\n" + ClassicSave(slipgate, "e1m1"),
         {"The Slipgate Complex", "3/65", "e1m1", 1}},
        {"skill out of range", ClassicSave(slipgate, "e1m1", "7"), {"The Slipgate Complex", "3/65", "e1m1", {}}},
        // A layout that the lines after the comment do not keep gives the comment alone.
        {"parameters missing",
         "5\n" + slipgate + "\n1\ne1m1\n12.5\n" + QByteArray(40, 'm').replace("m", "m\n"),
         {"The Slipgate Complex", "3/65", "", {}}},
        {"map with control byte", ClassicSave(slipgate, "e1\x01m1"), {"The Slipgate Complex", "3/65", "", {}}},
        {"unknown version", ClassicSave(slipgate, "e1m1", "1", "42"), {}},
        {"version too late", "a\nb\nc\nd\n" + ClassicSave(slipgate, "e1m1"), {}},
        {"empty", QByteArray(), {}},
        {"binary", QByteArray("\x00\xFF\x05\n5\x00\n\x80\x81", 10) + QByteArray(300, '\xEE'), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Family);
        EXPECT_EQ(Parsed(c.Start), c.Expected);
    }
}

TEST(SaveHeader, StartCutAnywhereGivesOnlyWholeFields)
{
    const QByteArray save = ClassicSave(SaveComment("The Slipgate Complex", 3, 65), "e1m1");
    const THeader whole{"The Slipgate Complex", "3/65", "e1m1", 1};
    for (qsizetype cut = 0; cut <= save.size(); ++cut) {
        SCOPED_TRACE(cut);
        const THeader header = Parsed(save.first(cut));
        EXPECT_TRUE(header.Title.isEmpty() || header.Title == whole.Title) << header.Title.toStdString();
        EXPECT_TRUE(header.Map.isEmpty() || (header.Map == whole.Map && header.Skill == whole.Skill))
            << header.Map.toStdString();
    }
    EXPECT_EQ(Parsed(save.first(save.indexOf("e1m1") + 5)), whole);
}

}   // namespace
