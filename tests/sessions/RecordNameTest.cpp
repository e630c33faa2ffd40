// The name a new recording gets: the map's own name, numbered on when a demo of the game, loose or archived,
// already has it in any letter case.
#include "sessions/RecordName.h"
#include "tests/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(RecordName, FirstNameNoDemoHas)
{
    struct TCase {
        QStringList Loose;
        QStringList Archived;
        QString Map;
        QString Name;
    };
    const TCase cases[] = {
        {{}, {}, "e1m1", "e1m1"},
        {{"e1m2", "e1m1_2"}, {}, "e1m1", "e1m1"},
        {{"e1m1"}, {}, "e1m1", "e1m1_2"},
        {{"E1M1", "e1m1_2"}, {}, "e1m1", "e1m1_3"},
        {{"e1m1_2"}, {"E1m1"}, "e1m1", "e1m1_3"},
        {{}, {"demos/e1m1"}, "e1m1", "e1m1"},
        {{"arena"}, {}, "dm/arena", "arena_2"},
        {{}, {}, "sub\\hall", "hall"},
        {{"demo"}, {}, "", "demo_2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Loose.join(' ') + " | " + c.Archived.join(' ') + " | " + c.Map).toStdString());
        std::vector<TDemo> demos;
        for (const QString& name : c.Loose)
            demos.push_back(TDemo{name, "/q/id1/" + name + ".dem", false, "e1m1"});
        for (const QString& name : c.Archived)
            demos.push_back(TDemo{name, "/q/id1/pak0.pak", true, "e1m1"});
        EXPECT_EQ(FreeRecordName(demos, c.Map), c.Name);
    }
}

}   // namespace
