/*
 * Scans the input once from left to right and builds a new string: tags are written afresh from
 * known names, and text goes through AppendEscaped. Each turn of the main loop takes one piece
 * (text, a comment, a stray '<' or a tag) and moves the index past it. The state carried from
 * piece to piece is the name of the script or style element being skipped. Opening and closing
 * tags are not matched up, so unbalanced input stays unbalanced.
 */
#include "catalogue/HtmlSanitiser.h"

#include <QStringView>

#include <array>

namespace {

// The tag a is not listed, as SanitisedHtml handles it apart for its href.
constexpr std::array KeptTags{u"p",          u"br",  u"b",    u"i",  u"u",  u"em", u"strong", u"ul", u"ol", u"li",
                              u"blockquote", u"pre", u"code", u"h1", u"h2", u"h3", u"h4",     u"h5", u"h6"};

bool IsKept(QStringView name)
{
    for (const char16_t* kept : KeptTags)
        if (name.compare(QStringView(kept), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsNameChar(QChar c)
{
    // ASCII only; the digits are needed for h1 to h6 and for numeric references.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The length of a well-formed character reference at text[at] ("&amp;", "&#39;", "&#x27;"), 0 when there is none.
qsizetype EntityLength(QStringView text, qsizetype at)
{
    // For "&#39;" at 0, '#' is at 1, first is 2 and the scan stops at the ';' at 4, so the length
    // is 5. The limit of 32 keeps a long run of letters after an '&' from being scanned whole.
    qsizetype end = at + 1;
    const bool numeric = end < text.size() && text[end] == u'#';
    if (numeric) {
        ++end;
        if (end < text.size() && (text[end] == u'x' || text[end] == u'X'))
            ++end;
    }
    const qsizetype first = end;
    while (end < text.size() && end - at < 32 && IsNameChar(text[end]))
        ++end;
    return end > first && end < text.size() && text[end] == u';' ? end - at + 1 : 0;
}

void AppendEscaped(QString& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'"')
            out += QLatin1String("&quot;");
        else if (c == u'&') {
            // A reference is copied as it stands; escaping its '&' would turn "&lt;" into
            // "&amp;lt;" and show the reference instead of the character.
            const qsizetype length = EntityLength(text, i);
            if (length == 0) {
                out += QLatin1String("&amp;");
            } else {
                out += text.mid(i, length);
                // The loop's own ++i takes the last step, past the ';'.
                i += length - 1;
            }
        } else {
            out += c;
        }
    }
}

// The value of the attribute `name` in a tag's attribute text, unquoted; empty when absent.
QString AttributeValue(QStringView attributes, QStringView name)
{
    // Each turn takes one name with its optional value, so text inside a quoted value is not
    // mistaken for a name: title="href=x" href="y" gives y. The first attribute of that name
    // counts.
    qsizetype i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (attributes[i].isSpace() || attributes[i] == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < attributes.size() && !attributes[i].isSpace() && attributes[i] != u'=')
            ++i;
        const QStringView attribute = attributes.mid(nameStart, i - nameStart);
        while (i < attributes.size() && attributes[i].isSpace())
            ++i;
        QStringView value;
        if (i < attributes.size() && attributes[i] == u'=') {
            ++i;
            while (i < attributes.size() && attributes[i].isSpace())
                ++i;
            if (i < attributes.size() && (attributes[i] == u'"' || attributes[i] == u'\'')) {
                const QChar quote = attributes[i++];
                const qsizetype valueStart = i;
                while (i < attributes.size() && attributes[i] != quote)
                    ++i;
                value = attributes.mid(valueStart, i - valueStart);
                // Steps over the closing quote. When the quote is missing, i ends one past the
                // size, which the tests with '<' allow for.
                ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < attributes.size() && !attributes[i].isSpace())
                    ++i;
                value = attributes.mid(valueStart, i - valueStart);
            }
        }
        if (attribute.compare(name, Qt::CaseInsensitive) == 0)
            return value.trimmed().toString();
        if (i == nameStart)
            ++i;
    }
    return {};
}

bool IsWebAddress(const QString& href)
{
    // Other schemes and relative addresses fail, and their link is then written as an a without
    // href.
    return href.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           href.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

}   // namespace

QString SanitisedHtml(const QString& html)
{
    QString out;
    out.reserve(html.size());
    const QStringView text(html);
    QString skippingUntil;   // the closing tag of a script or style element whose content is dropped
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'<') {
            const qsizetype next = text.indexOf(u'<', i);
            const qsizetype end = next < 0 ? text.size() : next;
            if (skippingUntil.isEmpty())
                AppendEscaped(out, text.mid(i, end - i));
            i = end;
            continue;
        }
        // Tested before tags and before skippingUntil, so a closing tag written inside a comment
        // does not end the skipping. A comment that is never closed drops the rest of the text.
        if (text.mid(i, 4) == u"<!--") {   // a comment shows nothing
            const qsizetype end = text.indexOf(u"-->", i + 4);
            i = end < 0 ? text.size() : end + 3;
            continue;
        }
        // A tag's name follows its '<' (or "</") at once; any other '<' is text.
        const qsizetype nameAt = i + 1 < text.size() && text[i + 1] == u'/' ? i + 2 : i + 1;
        const qsizetype close = text.indexOf(u'>', i);
        const bool opensTag = nameAt < text.size() && (text[nameAt].isLetter() || text[nameAt] == u'!');
        // In "a < b" no letter follows the '<', and an unfinished "<b" has no '>': only the '<' is
        // written, as "&lt;", and the scan goes on right behind it. A '!' counts as a tag so that
        // <!DOCTYPE html> is dropped: its name comes out empty.
        if (close < 0 || !opensTag) {
            if (skippingUntil.isEmpty())
                AppendEscaped(out, text.mid(i, 1));
            ++i;
            continue;
        }
        const QStringView tag = text.mid(i + 1, close - i - 1);
        i = close + 1;
        const bool closing = tag.startsWith(u'/');
        const QStringView body = closing ? tag.mid(1) : tag;
        qsizetype nameEnd = 0;
        while (nameEnd < body.size() && IsNameChar(body[nameEnd]))
            ++nameEnd;
        const QStringView name = body.left(nameEnd);
        // Only the closing tag of the same element ends the skipping; a </style> inside a script
        // is passed over.
        if (!skippingUntil.isEmpty()) {
            if (closing && name.compare(skippingUntil, Qt::CaseInsensitive) == 0)
                skippingUntil.clear();
            continue;
        }
        if (!closing &&
            (name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0)) {
            // A self-closed <script/> has no closing tag to wait for, so the text after it is
            // kept.
            if (!body.endsWith(u'/'))
                skippingUntil = name.toString();
            continue;
        }
        const QString lowerName = name.toString().toLower();
        if (lowerName == QLatin1String("a")) {
            if (closing) {
                out += QLatin1String("</a>");
            } else {
                const QString href = AttributeValue(body.mid(nameEnd), u"href");
                out += QLatin1String("<a");
                if (IsWebAddress(href)) {
                    out += QLatin1String(" href=\"");
                    // An href quoted with ' may hold a '"', which would end the attribute written
                    // here; it becomes "&quot;".
                    AppendEscaped(out, href);
                    out += u'"';
                }
                out += u'>';
            }
        } else if (!lowerName.isEmpty() && IsKept(lowerName)) {
            // Nothing after the name is copied: <P class="x"> gives <p>, and <br/> gives <br>.
            out += closing ? QLatin1String("</") : QLatin1String("<");
            out += lowerName;
            out += u'>';
        }
    }
    return out;
}
