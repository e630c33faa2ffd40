#include "settings/XmlFileWriter.h"

#include <QIODevice>

#include <algorithm>

namespace {

using TElement = TXmlDocument::TElement;

void AppendAttributeValue(QString& out, const QString& value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            out += value[i];
            out += value[++i];
            continue;
        }
        switch (c) {
        case u'"': out += u"&quot;"; break;
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'\t': out += u"&#x9;"; break;
        case u'\n': out += u"&#xA;"; break;
        case u'\r': out += u"&#xD;"; break;
        default:
            if (QChar::isSurrogate(c))   // half of a pair without its other half
                out += QChar(QChar::ReplacementCharacter);
            else if (c >= u' ' && c != 0xFFFE && c != 0xFFFF)   // the rest are no XML 1.0 characters
                out += QChar(c);
        }
    }
}

bool AttributeOrder(const TXmlDocument::TAttribute* a, const TXmlDocument::TAttribute* b)
{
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
    std::sort(attributes.begin(), attributes.end(), AttributeOrder);

    QString line(static_cast<qsizetype>(2 * depth), u' ');
    line += u'<';
    line += document.Name(element);
    for (const auto* attribute : attributes) {
        line += u' ';
        line += attribute->Name;
        line += u"=\"";
        AppendAttributeValue(line, attribute->Value);
        line += u'"';
    }
    return line;
}

void WriteLine(QIODevice& device, const QString& line)
{
    device.write(line.toUtf8());
    device.write("\r\n", 2);
}

} // namespace

void WriteXmlDocument(const TXmlDocument& document, QIODevice& device)
{
    WriteLine(device, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));

    // Each open element with the index of its next child to write.
    struct TOpen {
        TElement Element;
        size_t NextChild;
    };
    std::vector<TOpen> open;

    auto writeElementStart = [&](TElement element) {
        const bool hasChildren = !document.Children(element).empty();
        WriteLine(device, OpeningOf(document, element, open.size()) + QLatin1String(hasChildren ? ">" : "/>"));
        if (hasChildren)
            open.push_back(TOpen{element, 0});
    };

    writeElementStart(document.Root());
    while (!open.empty()) {
        const TOpen current = open.back();
        const auto& children = document.Children(current.Element);
        if (current.NextChild < children.size()) {
            ++open.back().NextChild;
            writeElementStart(children[current.NextChild]);
        } else {
            open.pop_back();
            WriteLine(device, QString(static_cast<qsizetype>(2 * open.size()), u' ') + QLatin1String("</")
                                  + document.Name(current.Element) + u'>');
        }
    }
}
