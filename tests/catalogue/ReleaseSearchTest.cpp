// Searching releases as the player types: every word somewhere in the title, authors, file name or tags.
#include "tests/QStringPrinter.h"

#include "catalogue/ReleaseSearch.h"

#include <gtest/gtest.h>

namespace {

// Fills the fields the cases search by, plus a description that no case may find.
TRelease Release(const QString& title, const QStringList& authors, const QString& fileName, const QStringList& tags)
{
    TRelease release;
    release.Title = title;
    release.Authors = authors;
    release.FileName = fileName;
    release.Tags = tags;
    // No other field holds this word, so the "descriptiononly" case, which expects no match, fails
    // as soon as descriptions are searched.
    release.DescriptionHtml = QStringLiteral("descriptiononly");
    return release;
}

TEST(ReleaseSearch, EveryTypedWordMustOccurIgnoringCase)
{
    const QVector<TRelease> releases = {
        Release("The Castle of Doom", {"Ann", "Émile Zola"}, "cod.zip", {"type=map", "game=quake"}),
        Release("Speedy", {"Bob"}, "sm_100.zip", {"type=speedmap"}),
        Release("", {}, "", {}),
    };
    const TReleaseSearch search(releases);
    // Matches has one result per release, in their order. A word may sit inside another, so "map"
    // finds "type=speedmap" too, but it must lie within one field: "doomann" fails though a title
    // ends in "Doom" and an author is "Ann".
    const struct {
        QString Typed;
        QVector<bool> Matches;
    } cases[] = {
        {"", {true, true, true}},
        {" \t ", {true, true, true}},
        {"castle", {true, false, false}},
        {"CASTLE  doom", {true, false, false}},
        {"doom castle", {true, false, false}},
        {"castle ann", {true, false, false}},
        {"castle bob", {false, false, false}},
        {"émile", {true, false, false}},
        {"ÉMILE ZOLA", {true, false, false}},
        {"COD.ZIP", {true, false, false}},
        {"speedmap", {false, true, false}},
        {"map", {true, true, false}},
        {"type=", {true, true, false}},
        {"doomann", {false, false, false}},
        {"descriptiononly", {false, false, false}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < releases.size(); ++i)
            EXPECT_EQ(search.Matches(i, c.Typed), c.Matches[i]) << c.Typed.toStdString() << " row " << i;
    }
    // An empty search matches every row, so false here comes from the index alone: -1 and 3 lie
    // just outside rows 0 to 2.
    EXPECT_FALSE(search.Matches(-1, ""));
    EXPECT_FALSE(search.Matches(3, ""));
}

}   // namespace
