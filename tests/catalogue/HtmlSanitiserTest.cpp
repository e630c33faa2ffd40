// Descriptions are HTML from strangers: what survives of them, and what never does.
#include "tests/QStringPrinter.h"

#include "catalogue/HtmlSanitiser.h"

#include <gtest/gtest.h>

namespace {

struct TSanitiseCase {
    const char* Html;
    const char* Shown;
};

TEST(HtmlSanitiser, KeepsTextShapingTagsAndWebLinksOnlyAndEscapesTheRest)
{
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

}   // namespace
