/*
 * Loads an XML file in three steps: its bytes are read whole, decoded to text, and streamed token
 * by token into a document. ReadXmlFile keeps the elements not yet ended on a stack, whose top
 * receives the text, comments and child elements met next. A failed read or parse leaves as an
 * exception, so the caller gets a whole document or none.
 */
#include "settings/XmlFileReader.h"

#include "settings/XmlFileEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A file that never opened shows in isOpen(), a read that broke off in error(); without the
    // second test, the part read so far would be parsed as if it were the file.
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("Settings", "Unable to open file \"%1\"").arg(path).toStdString());
    return bytes;
}

[[noreturn]] void ThrowParseError(const QString& path, const QXmlStreamReader& reader)
{
    // The four texts go in by a single arg call, so a "%1" inside the path or the reader's message
    // is not taken for a placeholder.
    throw std::runtime_error(QCoreApplication::translate("Settings", "In '%1' (line %2 pos %3): %4")
                                 .arg(QUrl::fromLocalFile(path).toString(), QString::number(reader.lineNumber()),
                                      QString::number(reader.columnNumber()), reader.errorString())
                                 .toStdString());
}

bool IsXmlWhiteSpace(QChar c)
{
    // Just the four characters XML counts as white space: QChar::isSpace would also strip a
    // no-break space, which is content.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The white space around character data is the file's layout, which the writer makes anew.
QString WithoutSurroundingWhiteSpace(const QString& text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && IsXmlWhiteSpace(text[first]))
        ++first;
    // For a blank text the first loop has already brought first up to end, so this one does not
    // run and the result is empty.
    while (end > first && IsXmlWhiteSpace(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

}   // namespace

TXmlFile ReadXmlFile(const QString& path)
{
    const TXmlFileText file = DecodeXmlFile(ReadWholeFile(path));
    // Given a text, the reader ignores the encoding the declaration names.
    QXmlStreamReader reader(file.Text);
    // Names are kept as written, prefixes included; the file format knows no namespaces.
    reader.setNamespaceProcessing(false);

    // The document has its root from the start, still without a name; the first start tag renames
    // it instead of adding an element.
    TXmlDocument document{QString()};
    std::vector<TXmlDocument::TElement> open;
    bool rootEnded = false;
    // Character data up to the next tag or comment, in pieces as the reader delivers them (CDATA sections,
    // entities), kept as one text.
    QString characters;
    // Needs an open element to append to, so it is called only while the stack is not empty.
    const auto keepCharacters = [&] {
        const QString text = WithoutSurroundingWhiteSpace(characters);
        if (!text.isEmpty())
            document.AppendText(open.back(), text);
        characters.clear();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            TXmlDocument::TElement element = document.Root();
            if (open.empty()) {
                document.Rename(element, reader.qualifiedName().toString());
            } else {
                // Text before a child goes in before the child: "a<b/>c" becomes text, element,
                // text in that order.
                keepCharacters();
                element = document.AppendChild(open.back(), reader.qualifiedName().toString());
            }
            for (const auto& attribute : reader.attributes())
                document.SetAttribute(element, attribute.qualifiedName().toString(), attribute.value().toString());
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The text belongs to the element now ending, so it is stored before that element
            // leaves the stack.
            keepCharacters();
            open.pop_back();
            rootEnded = open.empty();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                characters += reader.text();
            break;
        case QXmlStreamReader::Comment:
            if (!open.empty()) {
                keepCharacters();
                document.AppendComment(open.back(), reader.text().toString());
            } else if (rootEnded) {
                document.AppendCommentAfterRoot(reader.text().toString());
            } else {
                document.AppendCommentBeforeRoot(reader.text().toString());
            }
            break;
        // Nothing is flushed here, so a processing instruction does not split a text: "a<?p?>b" is
        // kept as "ab".
        default:
            break;
        }
    }
    // An error also ends the loop above, as atEnd() is then true; only this check tells it from
    // the end of the document.
    if (reader.hasError())
        ThrowParseError(path, reader);
    return {std::move(document), file.InCodePage};
}
