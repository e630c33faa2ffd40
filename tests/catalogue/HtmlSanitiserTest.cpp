// Descriptions are HTML from strangers: what survives of them, what never does, and the bounds that keep any of
// them quick to lay out.
#include "tests/QStringPrinter.h"

#include "catalogue/HtmlSanitiser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds markup to SanitisedHtml and SanitisedDescription and checks the result in two ways. Small
// inputs are compared with the exact output, which pins down what is kept, escaped, dropped or
// closed. Huge inputs have no handy exact output, so ShapeOf measures their nesting and lines, and
// the tests hold these and the length against the three bounds named here. The bounds come from
// the sanitiser's own header, so the expectations follow when they change.
constexpr int kNesting = kDescriptionNesting;
constexpr qsizetype kLength = kDescriptionLength;
constexpr int kLines = kDescriptionLines;

// The shape of sanitised output: its elements nest properly, each closed in the order opened, br alone void.
struct TShape {
    // Turns false on a tag without its '>', on a closing tag that does not match the innermost
    // open element, and on elements left open at the end.
    bool WellFormed = true;
    int Depth = 0;   // the deepest nesting
    int Lines = 0;   // the blocks and line breaks, those in a pre among them
};

// Walks from one '<' to the next and keeps the open elements on a stack. This works on sanitised
// output only, where a '<' in the text is written as &lt; and each one left starts a tag. For
// <b><i>x</b> the stack holds b and i when </b> arrives; the top is i, so the shape is not well
// formed.
TShape ShapeOf(const QString& html)
{
    TShape shape;
    std::vector<QString> open;
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        const qsizetype end = html.indexOf(u'>', i);
        if (end < 0)
            return {.WellFormed = false};
        const QString tag = html.mid(i + 1, end - i - 1);
        // The part before the first blank drops the attributes: a link gives "a", its closing tag
        // "/a".
        const QString name = tag.section(u' ', 0, 0);
        // A br has no closing tag, so it must not reach the stack, where it would count as left
        // open.
        if (name == u"br") {
            ++shape.Lines;
            continue;
        }
        if (name.startsWith(u'/')) {
            // The empty check comes first, since back() on an empty vector is undefined.
            if (open.empty() || open.back() != name.mid(1))
                shape.WellFormed = false;
            else
                open.pop_back();
            continue;
        }
        open.push_back(name);
        shape.Depth = std::max(shape.Depth, int(open.size()));
        if (QStringList{"p", "ul", "ol", "li", "blockquote", "pre", "h1", "h2", "h3", "h4", "h5", "h6"}.contains(name))
            ++shape.Lines;
        // Line breaks within a pre are shown as such, so each adds a line to the one of the block:
        // a pre holding x\ny\n counts 1 + 2 = 3.
        if (name == u"pre") {
            const qsizetype preEnd = html.indexOf(u"</pre>", end);
            shape.Lines += int(html.mid(end, preEnd - end).count(u'\n'));
        }
    }
    shape.WellFormed = shape.WellFormed && open.empty();
    return shape;
}

// Markup and the exact output expected for it, both in UTF-8; two tests share it.
struct TSanitiseCase {
    const char* Html;
    const char* Shown;
};

TEST(HtmlSanitiser, KeepsTextShapingTagsAndWebLinksOnlyAndEscapesTheRest)
{
    // Names come out in lower case and attribute values in double quotes. Dropping a tag differs
    // by kind: a div loses its tags and keeps its text, while a script or style goes with its
    // content. A character reference that is known stays as written, but the & of &bogus is
    // escaped. In "1 <2" a digit follows the '<', so no tag begins there.
    const TSanitiseCase cases[] = {
        {"<p>A <b>big</b> map<br/>by <I>someone</I></p>", "<p>A <b>big</b> map<br>by <i>someone</i></p>"},
        {"<a href=\"https://example.org/x?a=1&amp;b=2\">site</a>",
         "<a href=\"https://example.org/x?a=1&amp;b=2\">site</a>"},
        {"<a href='http://example.org'>x</a>", "<a href=\"http://example.org\">x</a>"},
        // Links that are not web pages lose their target, never their text.
        {"<a href=\"file:///etc/passwd\">x</a>", "<a>x</a>"},
        {"<a href=\"javascript:alert(1)\" onclick=\"evil()\">x</a>", "<a>x</a>"},
        {"<a href=\"https://e.org/\" style=\"x\" onmouseover=\"y\">x</a>", "<a href=\"https://e.org/\">x</a>"},
        // Attributes of kept tags go; other tags go with their attributes; images never load.
        {"<p style=\"color:red\" class=x>t</p>", "<p>t</p>"},
        {"<img src=\"file:///etc/passwd\">text<div>d</div>", "textd"},
        {"<script>alert(1)</script>after", "after"},
        {"<STYLE>p{}</STYLE>after", "after"},
        // Stray markup is text.
        {"a < b > c & d", "a &lt; b &gt; c &amp; d"},
        {"&amp; &#39; &#x27; &nbsp; &bogus", "&amp; &#39; &#x27; &nbsp; &amp;bogus"},
        {"unclosed <b", "unclosed &lt;b"},
        {"<!-- <script>x</script> -->shown<!DOCTYPE html>", "shown"},
        {"1 <2 and 3> 2", "1 &lt;2 and 3&gt; 2"},
        {"\"quoted\"", "&quot;quoted&quot;"},
    };
    for (const TSanitiseCase& c : cases)
        EXPECT_EQ(SanitisedHtml(QString::fromUtf8(c.Html)), QString::fromUtf8(c.Shown)) << c.Html;
}

TEST(HtmlSanitiser, EveryElementIsClosedInTheOrderItWasOpened)
{
    // A closing tag first closes what is open inside its element: the </ol> in the sixth case
    // closes li, ul and li before the ol. The </i> after the crossed </b> then finds nothing open
    // and is dropped. An opening p or ul ends an open p, an li the li before it and an a the open
    // a, but a p within h1 leaves the heading open.
    const TSanitiseCase cases[] = {
        {"<b>unclosed", "<b>unclosed</b>"},
        {"<b><i>crossed</b> after</i>", "<b><i>crossed</i></b> after"},
        {"</ul>stray</p> closes</a>", "stray closes"},
        {"<p>one<p>two", "<p>one</p><p>two</p>"},
        {"<p>text<ul><li>a<li>b</ul>", "<p>text</p><ul><li>a</li><li>b</li></ul>"},
        {"<ol><li>a<ul><li>b</ol>c", "<ol><li>a<ul><li>b</li></ul></li></ol>c"},
        {"<a href=\"https://a.org/\">a<a href=\"https://b.org/\">b",
         "<a href=\"https://a.org/\">a</a><a href=\"https://b.org/\">b</a>"},
        {"<h1>head<p>para", "<h1>head<p>para</p></h1>"},
    };
    for (const TSanitiseCase& c : cases) {
        const QString shown = SanitisedHtml(QString::fromUtf8(c.Html));
        EXPECT_EQ(shown, QString::fromUtf8(c.Shown)) << c.Html;
        EXPECT_TRUE(ShapeOf(shown).WellFormed) << c.Html;
    }
}

TEST(HtmlSanitiser, NestingIsBoundedAndTheTextOfDeeperTagsIsKept)
{
    // Both unclosed and properly closed tags are nested thousands deep, since each way must meet
    // the same bound.
    const struct {
        const char* Name;
        QString Html;
    } cases[] = {
        {"lists in items", QString("<ul><li>").repeated(20000)},
        {"lists in items, each with its text", QString("<ul><li>x").repeated(20000)},
        {"quotes in quotes", QString("<blockquote>q").repeated(20000) + QString("</blockquote>").repeated(20000)},
        {"bold and italic", QString("<b><i>").repeated(10000) + "deep" + QString("</i></b>").repeated(10000)},
        {"links in links", QString("<a href=\"https://e.org/\"><b>").repeated(5000)},
    };
    for (const auto& c : cases) {
        const QString shown = SanitisedHtml(c.Html);
        const TShape shape = ShapeOf(shown);
        EXPECT_TRUE(shape.WellFormed) << c.Name;
        EXPECT_LE(shape.Depth, kNesting) << c.Name;
        EXPECT_GE(shape.Depth, 2) << c.Name << ": the outer elements stay";
        EXPECT_LE(shown.size(), kLength) << c.Name;
    }
    // The text of the tags dropped stays, in the deepest element kept.
    const QString deep = SanitisedHtml(QString("<b><i>").repeated(100) + "deep" + QString("</i></b>").repeated(100));
    // The input nests 200 deep and alternates b and i, so the first kNesting tags are kNesting / 2
    // pairs. The expectation holds for an even bound of at most 200.
    EXPECT_EQ(deep, QString("<b><i>").repeated(kNesting / 2) + "deep" + QString("</i></b>").repeated(kNesting / 2));
    // A closing tag of one dropped closes no element kept.
    EXPECT_EQ(SanitisedHtml(QString("<b>").repeated(kNesting + 1) + "x</b>y"),
              QString("<b>").repeated(kNesting) + "xy" + QString("</b>").repeated(kNesting));
}

TEST(HtmlSanitiser, ALongDescriptionIsCutWholeWithAnEllipsis)
{
    // An empty LastKept matches any ending, so those rows test the bounds and the shape alone.
    const struct {
        const char* Name;
        QString Html;
        QString LastKept;   // what the shown text ends with before the ellipsis
    } cases[] = {
        {"words", QString("word ").repeated(100000), ""},
        {"character references are never cut", QString("&amp;").repeated(100000), "&amp;"},
        {"escaped markup is never cut", QString("<").repeated(100000), "&lt;"},
        {"a character of two halves is never split", QString::fromUtf8("\U0001F600").repeated(100000),
         QString::fromUtf8("\U0001F600")},
        {"paragraphs", QString("<p>a paragraph</p>").repeated(100000), ""},
        {"line breaks", QString("<br>").repeated(100000), ""},
        {"lines of a pre", "<pre>" + QString("x\n").repeated(100000), "x"},
        {"list items", "<ul>" + QString("<li>item").repeated(100000) + "</ul>", ""},
        {"a link's address",
         "<a href=\"https://e.org/" + QString(100000, 'x') + "\">x</a>" + QString("y").repeated(30000), ""},
    };
    for (const auto& c : cases) {
        const QString shown = SanitisedHtml(c.Html);
        const TShape shape = ShapeOf(shown);
        EXPECT_TRUE(shape.WellFormed) << c.Name;
        EXPECT_LE(shown.size(), kLength) << c.Name;
        // Guards against cutting far too early: the output must fill at least half of the length,
        // or have used up exactly the lines allowed.
        EXPECT_TRUE(shown.size() >= kLength / 2 || shape.Lines == kLines) << c.Name << ": cut at a bound";
        EXPECT_LE(shape.Lines, kLines) << c.Name;
        // The closing tags of open elements follow the ellipsis, so it need not be the last
        // character and is searched for from the end.
        const qsizetype ellipsis = shown.lastIndexOf(QChar(0x2026));
        ASSERT_GE(ellipsis, 0) << c.Name << ": the cut shows";
        EXPECT_TRUE(shown.left(ellipsis).endsWith(c.LastKept)) << c.Name;
        // A high surrogate in front of the ellipsis would be the first half of a pair whose second
        // half was cut off.
        EXPECT_FALSE(shown.left(ellipsis).back().isHighSurrogate()) << c.Name;
    }
    // One that fits is kept whole.
    const QString fits = QString("word ").repeated(int(kLength / 5 - 10));
    // "word " has five characters, so this text ends at least 50 characters below the length
    // bound.
    EXPECT_EQ(SanitisedHtml(fits), fits);
    // The ul is one line and its items are kLines - 1 more, which makes exactly kLines: reaching
    // the bound does not cut, only passing it does.
    EXPECT_EQ(SanitisedHtml("<ul>" + QString("<li>i</li>").repeated(kLines - 1) + "</ul>"),
              "<ul>" + QString("<li>i</li>").repeated(kLines - 1) + "</ul>");
}

TEST(HtmlSanitiser, ADescriptionAndItsNotesShareTheBoundsAndEachNoteIsAParagraphOfItsOwn)
{
    // The description's open b is closed before the first note, and a note's stray </p> and </b>
    // cannot end the paragraph put round it. The ul of the second note stays inside that
    // paragraph, although in a description a ul would close an open p.
    EXPECT_EQ(SanitisedDescription("<b>told", {"one</p></b> note", "<ul><li>two"}),
              "<b>told</b><p>one note</p><p><ul><li>two</li></ul></p>");
    EXPECT_EQ(SanitisedDescription("", {}), "");
    // The same note is repeated 100000 times after a long, a deeply nested and an empty
    // description, so the bounds must hold across the joins and not for each part alone.
    for (const auto& [description, note] : {std::pair{QString("word ").repeated(5000), QString("<p>a note</p>")},
                                            std::pair{QString("<ul><li>x").repeated(100), QString("<ul><li>x")},
                                            std::pair{QString(), QString("<b><i>").repeated(100)}}) {
        const QString shown = SanitisedDescription(description, QStringList(100000, note));
        const TShape shape = ShapeOf(shown);
        EXPECT_TRUE(shape.WellFormed);
        EXPECT_LE(shape.Depth, kNesting);
        EXPECT_LE(shape.Lines, kLines);
        EXPECT_LE(shown.size(), kLength);
        // Cutting the description and the notes separately would leave more than one ellipsis.
        EXPECT_EQ(shown.count(QChar(0x2026)), 1) << "cut once";
    }
}

}   // namespace
