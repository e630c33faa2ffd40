/*
 * Turns a document into lines of indented XML and sends each to the device as it is made.
 * WriteXmlDocument walks the tree with a stack of its own instead of recursion: the stack's height
 * gives the indentation, and each entry remembers which child comes next. What varies in the
 * document, values, texts and comments, passes through AppendEscaped, which knows the place it
 * writes to; element and attribute names are written as they are.
 */
#include "settings/XmlFileWriter.h"

#include <QIODevice>

#include <algorithm>

namespace {

using TElement = TXmlDocument::TElement;
using TNode = TXmlDocument::TNode;

// Where characters go: each place escapes what XML would read otherwise.
enum class TPlace { AttributeValue, Text, Comment };

void AppendEscaped(QString& out, const QString& value, TPlace place)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        // A whole pair is copied in one step and its low half skipped; otherwise each half would
        // reach the surrogate branch below and become a replacement character.
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            out += value[i];
            out += value[++i];
            continue;
        }
        // A character no branch claims for its place falls to the last test. So "<" is copied into
        // a comment, while a CR there is dropped: "a", CR, LF, "b" gives one CR LF, not two CRs.
        const bool attribute = place == TPlace::AttributeValue, markup = place != TPlace::Comment;
        if (c == u'"' && attribute)
            out += u"&quot;";
        else if (c == u'&' && markup)
            out += u"&amp;";
        else if (c == u'<' && markup)
            out += u"&lt;";
        else if (c == u'>' && markup)
            out += u"&gt;";
        else if (c == u'\t' && attribute)
            out += u"&#x9;";
        else if (c == u'\n')
            out += attribute ? u"&#xA;" : u"\r\n";   // a line break of text or comment is one of the file's
        else if (c == u'\r' && markup)
            out += u"&#xD;";
        else if (c == u'-' && !markup && i > 0 && value[i - 1] == u'-')
            out += u" -";   // "--" may only end the comment
        else if (QChar::isSurrogate(c))   // half of a pair without its other half
            out += QChar(QChar::ReplacementCharacter);
        else if ((c >= u' ' || c == u'\t') && c != 0xFFFE && c != 0xFFFF)   // the rest are no XML 1.0 characters
            out += QChar(c);
    }
}

QString Comment(const QString& indent, const QString& text)
{
    QString line = indent + QLatin1String("<!--");
    AppendEscaped(line, text, TPlace::Comment);
    // A text "a-" becomes "<!--a- -->".
    if (text.endsWith(u'-'))
        line += u' ';   // "--->" would be no end
    return line + QLatin1String("-->");
}

bool AttributeOrder(const TXmlDocument::TAttribute* a, const TXmlDocument::TAttribute* b)
{
    // Length decides first, so "b" comes before "aa"; equal names compare false both ways, as
    // std::sort requires.
    if (a->Name.size() != b->Name.size())
        return a->Name.size() < b->Name.size();
    return a->Name < b->Name;
}

// "<name attributes" at the element's indentation, without the closing of the tag.
QString OpeningOf(const TXmlDocument& document, TElement element, size_t depth)
{
    std::vector<const TXmlDocument::TAttribute*> attributes;
    for (const auto& attribute : document.Attributes(element))
        attributes.push_back(&attribute);
    // Only the pointers are sorted; the document keeps its own order.
    std::sort(attributes.begin(), attributes.end(), AttributeOrder);

    QString line(static_cast<qsizetype>(2 * depth), u' ');
    line += u'<';
    line += document.Name(element);
    for (const auto* attribute : attributes) {
        line += u' ';
        line += attribute->Name;
        line += u"=\"";
        AppendEscaped(line, attribute->Value, TPlace::AttributeValue);
        line += u'"';
    }
    return line;
}

void WriteLine(QIODevice& device, const QString& line)
{
    device.write(line.toUtf8());
    // The CR is written here, so a device opened with QIODevice::Text on Windows would turn the
    // line end into CR CR LF.
    device.write("\r\n", 2);
}

}   // namespace

void WriteXmlDocument(const TXmlDocument& document, QIODevice& device)
{
    WriteLine(device, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    for (const QString& comment : document.CommentsBeforeRoot())
        WriteLine(device, Comment(QString(), comment));

    // Each open element with the index of its next child to write.
    struct TOpen {
        TElement Element;
        size_t NextChild;
    };
    std::vector<TOpen> open;

    // Finishes a comment, a text, an empty element or one with a lone text at once. For another
    // element it writes just the opening tag and pushes it; the loop below writes its children and
    // closing tag. The indentation counts the open ancestors: none for the root, four blanks for a
    // grandchild.
    auto writeNode = [&](TNode node) {
        const QString indent(static_cast<qsizetype>(2 * open.size()), u' ');
        if (document.Kind(node) == TXmlDocument::TKind::Comment) {
            WriteLine(device, Comment(indent, document.Text(node)));
            return;
        }
        QString line = indent;
        if (document.Kind(node) == TXmlDocument::TKind::Text) {
            AppendEscaped(line, document.Text(node), TPlace::Text);
            WriteLine(device, line);
            return;
        }
        const auto& children = document.Children(node);
        line = OpeningOf(document, node, open.size());
        if (children.empty()) {
            WriteLine(device, line + QLatin1String("/>"));
        } else if (children.size() == 1 && document.Kind(children.front()) == TXmlDocument::TKind::Text) {
            // A text alone stays on its element's line, where it is usually written by hand.
            line += u'>';
            AppendEscaped(line, document.Text(children.front()), TPlace::Text);
            WriteLine(device, line + QLatin1String("</") + document.Name(node) + u'>');
        } else {
            WriteLine(device, line + u'>');
            open.push_back(TOpen{node, 0});
        }
    };

    writeNode(document.Root());
    while (!open.empty()) {
        // A copy, because writeNode may push onto the stack, and a reference to its last entry
        // would then dangle.
        const TOpen current = open.back();
        const auto& children = document.Children(current.Element);
        if (current.NextChild < children.size()) {
            // Advanced before the child is written: afterwards the top of the stack may be the
            // child's own entry.
            ++open.back().NextChild;
            writeNode(children[current.NextChild]);
        } else {
            // Popped first, so that the closing tag is indented by the same count of ancestors as
            // its opening tag.
            open.pop_back();
            WriteLine(device, QString(static_cast<qsizetype>(2 * open.size()), u' ') + QLatin1String("</") +
                                  document.Name(current.Element) + u'>');
        }
    }
    for (const QString& comment : document.CommentsAfterRoot())
        WriteLine(device, Comment(QString(), comment));
}
