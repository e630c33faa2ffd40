#include "settings/XmlFileReader.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <stdexcept>
#include <vector>

namespace {

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("Unable to open file \"%1\"").arg(path).toStdString());
    return bytes;
}

[[noreturn]] void ThrowParseError(const QString& path, const QXmlStreamReader& reader)
{
    throw std::runtime_error(QStringLiteral("In '%1' (line %2 pos %3): %4")
                                 .arg(QUrl::fromLocalFile(path).toString())
                                 .arg(reader.lineNumber())
                                 .arg(reader.columnNumber())
                                 .arg(reader.errorString())
                                 .toStdString());
}

} // namespace

TXmlDocument ReadXmlFile(const QString& path)
{
    const QByteArray bytes = ReadWholeFile(path);
    QXmlStreamReader reader(bytes);
    // Names are kept as written, prefixes included; the file format knows no namespaces.
    reader.setNamespaceProcessing(false);

    TXmlDocument document{QString()};
    std::vector<TXmlDocument::TElement> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            TXmlDocument::TElement element = document.Root();
            if (open.empty())
                document.Rename(element, reader.qualifiedName().toString());
            else
                element = document.AppendChild(open.back(), reader.qualifiedName().toString());
            for (const auto& attribute : reader.attributes())
                document.SetAttribute(element, attribute.qualifiedName().toString(), attribute.value().toString());
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        ThrowParseError(path, reader);
    return document;
}
