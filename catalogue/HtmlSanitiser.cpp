#include "catalogue/HtmlSanitiser.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The tags kept, by their place here: a first, then the blocks, then the inline tags.
constexpr std::array KeptTags{u"a",  u"p",  u"ul", u"ol", u"li", u"blockquote", u"pre", u"h1", u"h2",     u"h3",
                              u"h4", u"h5", u"h6", u"br", u"b",  u"i",          u"u",   u"em", u"strong", u"code"};
constexpr int kA = 0, kP = 1, kUl = 2, kOl = 3, kLi = 4, kPre = 6, kBr = 13;
constexpr int kFirstInline = 13;

bool IsBlock(int tag)
{
    return tag >= kP && tag < kFirstInline;
}

// The place of a kept tag, -1 for any other.
int KeptTag(QStringView name)
{
    for (std::size_t i = 0; i < KeptTags.size(); ++i)
        if (name.compare(QStringView(KeptTags[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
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

QString TagName(int tag)
{
    return QString::fromUtf16(KeptTags[std::size_t(tag)]);
}

QString ClosingTag(int tag)
{
    return QStringLiteral("</") + TagName(tag) + u'>';
}

// A piece of text as HTML shows it, and how many characters of the text it stands for.
struct TPiece {
    QStringView Shown;
    qsizetype Length;
};

// The piece at text[at]: a markup character escaped, a well-formed character reference kept whole, a character of
// two UTF-16 halves kept whole.
TPiece EscapedPiece(QStringView text, qsizetype at)
{
    switch (text[at].unicode()) {
    case u'<':
        return {u"&lt;", 1};
    case u'>':
        return {u"&gt;", 1};
    case u'"':
        return {u"&quot;", 1};
    case u'&':
        if (const qsizetype length = EntityLength(text, at); length > 0)
            return {text.mid(at, length), length};
        return {u"&amp;", 1};
    default:
        break;
    }
    const qsizetype length =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
    return {text.mid(at, length), length};
}

QString Escaped(QStringView text)
{
    QString escaped;
    for (qsizetype i = 0; i < text.size();) {
        const TPiece piece = EscapedPiece(text, i);
        escaped += piece.Shown;
        i += piece.Length;
    }
    return escaped;
}

bool IsWebAddress(const QString& href)
{
    return href.size() <= kDescriptionAddressLength &&
           (href.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
            href.startsWith(QLatin1String("http://"), Qt::CaseInsensitive));
}

// The output and its open elements, within the bounds. Pieces go in whole or not at all; the first that does not
// fit ends the output with "…".
class TSanitised {
public:
    // Appends the fragment; its elements are closed at its end, and its closing tags close none opened before it.
    void Fragment(QStringView html);
    // A paragraph of the launcher's own around a fragment.
    void Paragraph(QStringView html)
    {
        if (!NewLine() || !Open(kP, QStringLiteral("<p>")))
            return;
        Fragment(html);
        CloseAbove(FOpen.size() - 1);
    }
    bool Cut() const { return FCut; }
    QString Take()
    {
        CloseAbove(0);
        return std::move(FOut);
    }

private:
    // Whether a piece of that length fits, with the closing tags of the open elements and room for "…".
    bool Fits(qsizetype length) const { return FOut.size() + FClosingLength + length + 1 <= kDescriptionLength; }
    // Ends the output where it stands: what follows is dropped.
    void End()
    {
        if (!FCut)
            FOut += QChar(0x2026);
        FCut = true;
    }
    bool Append(QStringView piece)
    {
        if (FCut || !Fits(piece.size())) {
            End();
            return false;
        }
        FOut += piece;
        return true;
    }
    bool Open(int tag, const QString& openingTag)
    {
        const qsizetype closingLength = ClosingTag(tag).size();
        if (FCut || !Fits(openingTag.size() + closingLength)) {
            End();
            return false;
        }
        FOut += openingTag;
        FOpen.push_back(tag);
        FClosingLength += closingLength;
        return true;
    }
    // Counts a line the output starts; ends the output when there are too many.
    bool NewLine()
    {
        if (++FLines > kDescriptionLines)
            End();
        return !FCut;
    }
    bool InPre() const { return std::find(FOpen.begin(), FOpen.end(), kPre) != FOpen.end(); }
    // Closes the open elements from the top down to the one at index.
    void CloseAbove(std::size_t index)
    {
        while (FOpen.size() > index) {
            const QString closing = ClosingTag(FOpen.back());
            FOut += closing;
            FClosingLength -= closing.size();
            FOpen.pop_back();
        }
    }
    // Closes the innermost open element of this fragment that is tag, unless a block (a list for a list item) lies
    // above it.
    void CloseImplied(int tag)
    {
        for (std::size_t i = FOpen.size(); i > FFrame; --i) {
            const int open = FOpen[i - 1];
            if (open == tag) {
                CloseAbove(i - 1);
                return;
            }
            if (tag == kLi ? open == kUl || open == kOl || (IsBlock(open) && open != kP) : IsBlock(open))
                return;
        }
    }
    void Text(QStringView text);
    void Tag(QStringView body, bool closing);

    QString FOut;
    std::vector<int> FOpen;
    std::size_t FFrame = 0;   // the open elements below this one are the enclosing fragment's
    qsizetype FClosingLength = 0;
    std::array<int, KeptTags.size()> FDropped{};   // tags dropped for their depth whose closing tag is to come
    int FLines = 0;
    bool FCut = false;
};

void TSanitised::Text(QStringView text)
{
    for (qsizetype i = 0; i < text.size() && !FCut;) {
        const TPiece piece = EscapedPiece(text, i);
        if (text[i] == u'\n' && InPre() && !NewLine())
            return;
        Append(piece.Shown);
        i += piece.Length;
    }
}

void TSanitised::Tag(QStringView body, bool closing)
{
    qsizetype nameEnd = 0;
    while (nameEnd < body.size() && IsNameChar(body[nameEnd]))
        ++nameEnd;
    const int tag = KeptTag(body.left(nameEnd));
    if (tag < 0)
        return;
    if (closing) {
        if (FDropped[tag] > 0) {
            --FDropped[tag];
            return;
        }
        for (std::size_t i = FOpen.size(); i > FFrame; --i) {
            if (FOpen[i - 1] == tag) {
                CloseAbove(i - 1);
                return;
            }
        }
        return;
    }
    if (tag == kBr) {
        if (NewLine())
            Append(u"<br>");
        return;
    }
    // Where HTML ends an element without its closing tag.
    if (tag == kA)
        CloseImplied(kA);
    if (tag == kLi)
        CloseImplied(kLi);
    if (IsBlock(tag))
        CloseImplied(kP);
    if (FOpen.size() >= std::size_t(kDescriptionNesting)) {
        ++FDropped[tag];
        return;
    }
    if (IsBlock(tag) && !NewLine())
        return;
    QString opening = u'<' + TagName(tag);
    if (tag == kA) {
        const QString href = AttributeValue(body.mid(nameEnd), u"href");
        if (IsWebAddress(href))
            opening += QStringLiteral(" href=\"") + Escaped(href) + u'"';
    }
    Open(tag, opening + u'>');
}

void TSanitised::Fragment(QStringView text)
{
    const std::size_t enclosing = FFrame;
    const auto dropped = FDropped;
    FFrame = FOpen.size();
    FDropped = {};
    QString skippingUntil;   // the closing tag of a script or style element whose content is dropped
    qsizetype i = 0;
    while (i < text.size() && !FCut) {
        if (text[i] != u'<') {
            const qsizetype next = text.indexOf(u'<', i);
            const qsizetype end = next < 0 ? text.size() : next;
            if (skippingUntil.isEmpty())
                Text(text.mid(i, end - i));
            i = end;
            continue;
        }
        if (text.mid(i, 4) == u"<!--") {   // a comment shows nothing
            const qsizetype end = text.indexOf(u"-->", i + 4);
            i = end < 0 ? text.size() : end + 3;
            continue;
        }
        // A tag's name follows its '<' (or "</") at once; any other '<' is text.
        const qsizetype nameAt = i + 1 < text.size() && text[i + 1] == u'/' ? i + 2 : i + 1;
        const qsizetype close = text.indexOf(u'>', i);
        const bool opensTag = nameAt < text.size() && (text[nameAt].isLetter() || text[nameAt] == u'!');
        if (close < 0 || !opensTag) {
            if (skippingUntil.isEmpty())
                Text(text.mid(i, 1));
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
        if (!skippingUntil.isEmpty()) {
            if (closing && name.compare(skippingUntil, Qt::CaseInsensitive) == 0)
                skippingUntil.clear();
            continue;
        }
        if (!closing &&
            (name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0)) {
            if (!body.endsWith(u'/'))
                skippingUntil = name.toString();
            continue;
        }
        Tag(body, closing);
    }
    CloseAbove(FFrame);
    FFrame = enclosing;
    FDropped = dropped;
}

}   // namespace

QString SanitisedHtml(const QString& html)
{
    TSanitised out;
    out.Fragment(html);
    return out.Take();
}

QString SanitisedDescription(const QString& description, const QStringList& notes)
{
    TSanitised out;
    out.Fragment(description);
    for (const QString& note : notes) {
        if (out.Cut())
            break;
        out.Paragraph(note);
    }
    return out.Take();
}
