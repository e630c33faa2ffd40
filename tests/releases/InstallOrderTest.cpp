// What an install brings: every release needed that is not there, each once, what is needed first, whatever the
// records say of each other.
#include "tests/QStringPrinter.h"

#include "releases/InstallOrder.h"

#include <gtest/gtest.h>

namespace {

// One release as a case writes it, turned into a TRelease in the loop below. Trailing fields have
// defaults, so {"C"} is a release that needs nothing.
struct TRecord {
    QString Id;
    QStringList Requires{};
    QStringList Folders{};   // game folders it needs
    QString PlaysIn{};   // its own game folder
};

// Filled by position: Installed and FoldersPresent are written as {} even when empty because Chain
// follows them, while Problems comes last and is left out when none is expected.
struct TCase {
    const char* Name;
    std::vector<TRecord> Records;   // the first is the one wanted
    QStringList Installed{}, FoldersPresent{};
    QStringList Chain;
    QStringList Problems{};
};

TEST(InstallOrder, EachReleaseOnceWhatIsNeededFirst)
{
    // In "a shared need" A needs B and C, and B needs C: the chain is C, B, A, with C once though
    // two releases ask for it. A need nothing can meet still leaves A in the chain and adds a
    // problem.
    const TCase cases[] = {
        {"a chain", {{"A", {"B"}}, {"B", {"C"}}, {"C"}}, {}, {}, {"C", "B", "A"}},
        {"a shared need", {{"A", {"B", "C"}}, {"B", {"C"}}, {"C"}}, {}, {}, {"C", "B", "A"}},
        {"two that need each other",
         {{"A", {"B"}}, {"B", {"A"}}},
         {},
         {},
         {"B", "A"},
         {"Some of these releases need each other; each is installed once, in this order: B, A."}},
        {"a ring of three",
         {{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}},
         {},
         {},
         {"C", "B", "A"},
         {"Some of these releases need each other; each is installed once, in this order: C, B, A."}},
        {"one that needs itself",
         {{"A", {"A"}}},
         {},
         {},
         {"A"},
         {"Some of these releases need each other; each is installed once, in this order: A."}},
        {"what is installed is not brought again", {{"A", {"B"}}, {"B", {"C"}}, {"C"}}, {"B"}, {}, {"A"}},
        {"a need the catalogue does not list",
         {{"A", {"Z", "B"}}, {"B"}},
         {},
         {},
         {"B", "A"},
         {"A needs a release the catalogue does not list (Z)."}},
        {"a folder from the release that plays in it",
         {{"A", {}, {"Base"}}, {"P", {}, {}, "base"}},
         {},
         {},
         {"P", "A"}},
        {"a folder that is there", {{"A", {}, {"base"}}, {"P", {}, {}, "base"}}, {}, {"base"}, {"A"}},
        {"a folder whose release is installed", {{"A", {}, {"base"}}, {"P", {}, {}, "base"}}, {"P"}, {}, {"A"}},
        {"a folder nothing provides",
         {{"A", {}, {"quoth"}}},
         {},
         {},
         {"A"},
         {"A needs the game folder \"quoth\", which is not installed and which no release of the catalogue "
          "provides."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QVector<TRelease> releases;
        QHash<QString, qsizetype> indexOfId;
        for (const TRecord& record : c.Records) {
            TRelease release;
            release.Id = release.Title = record.Id;
            release.Requires = record.Requires;
            release.DependencyFolders = record.Folders;
            // PlaysIn reaches InstallOrder only through the command line: "-game base" is what
            // ties P to the folder base.
            if (!record.PlaysIn.isEmpty())
                release.CommandLine = "-game " + record.PlaysIn;
            // Taken before the append, so size() is the position this release is about to get.
            indexOfId.insert(record.Id, releases.size());
            releases.append(release);
        }
        // Ids are compared exactly, folder names without regard to case.
        const TInstallOrder order = InstallOrder(
            releases[0], releases, indexOfId, [&](const QString& id) { return c.Installed.contains(id); },
            [&](const QString& folder) { return c.FoldersPresent.contains(folder, Qt::CaseInsensitive); });
        QStringList chain;
        // The chain holds pointers, not copies, so the ids are read out while releases is still
        // alive and unchanged.
        for (const TRelease* release : order.Chain)
            chain << release->Id;
        EXPECT_EQ(chain, c.Chain);
        EXPECT_EQ(order.Problems, c.Problems);
    }
}

}   // namespace
