// A record's links: home page, reviews and threads in the record's order, only to the web, their text as given.
#include "tests/QStringPrinter.h"

#include "catalogue/ReleaseLinks.h"

#include <gtest/gtest.h>

namespace {

// Feeds one hand-made list of tags through ReleaseLinks and compares the result, row by row, with
// a table of kind, text and address. Twelve tags go in and six links come out, so the table proves
// the dropped tags as much as the parsed ones.
TEST(ReleaseLinks, AreReadInBothFormsAndOnlyToTheWeb)
{
    TRelease release;
    // The first "]" does not end a link's text, so "[[Kona]'s rating]" keeps its inner brackets,
    // and the address ending in "a_(b)" keeps its own closing parenthesis. An empty text, or a
    // link given as a bare address, is shown by its host, example.org.
    release.Tags = {
        "title=Royal War",
        "link:review=[Crash's](http://www.quake2.com/crash/levelsr.htm#royalwar)",
        "link:homepage=https://example.org/quake/",
        "link=[Func_Msgboard](http://celephais.net/board/view_thread.php?id=61808)",
        "link:review=[[Kona]'s rating](http://www.electricescape.com/ratings?limitstart=0)",
        "link=[](https://example.org/bare)",
        "link=[file](file:///usr/bin/xterm)",
        "link:homepage=javascript:alert(1)",
        "link=[broken](http://)",
        "link=[no address]",
        "link:review=[paren](https://example.org/a_(b))",
        "linkage=https://example.org/not-a-link",
    };
    const struct {
        TReleaseLink::TKind Kind;
        QString Text, Url;
    } expected[] = {
        {TReleaseLink::Review, "Crash's", "http://www.quake2.com/crash/levelsr.htm#royalwar"},
        {TReleaseLink::Homepage, "example.org", "https://example.org/quake/"},
        {TReleaseLink::Other, "Func_Msgboard", "http://celephais.net/board/view_thread.php?id=61808"},
        {TReleaseLink::Review, "[Kona]'s rating", "http://www.electricescape.com/ratings?limitstart=0"},
        {TReleaseLink::Other, "example.org", "https://example.org/bare"},
        {TReleaseLink::Review, "paren", "https://example.org/a_(b)"},
    };
    const QVector<TReleaseLink> links = ReleaseLinks(release);
    // Both lists are read by the same index below, so a differing count has to end the test here.
    ASSERT_EQ(links.size(), std::size(expected));
    for (qsizetype i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(links[i].Kind, expected[i].Kind);
        EXPECT_EQ(links[i].Text, expected[i].Text);
        EXPECT_EQ(links[i].Url.toString(), expected[i].Url);
    }
}

}   // namespace
