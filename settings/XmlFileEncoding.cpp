#include "settings/XmlFileEncoding.h"

#include "settings/CodePage.h"
#include "vocabulary/Utf8Text.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>

namespace {

const QByteArray Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The encoding the XML declaration at the start of an 8-bit file names; empty when there is none.
QString DeclaredEncoding(QByteArrayView bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QString();
    const qsizetype end = QByteArray::fromRawData(bytes.data(), bytes.size()).indexOf("?>");
    if (end < 0)
        return QString();
    // The declaration is ASCII, so Latin-1 reads it exactly; given a text, the reader takes the encoding's name
    // without looking it up.
    QXmlStreamReader reader(QString::fromLatin1(bytes.first(end + 2)));
    reader.readNext();
    return reader.documentEncoding().toString();
}

}   // namespace

TXmlFileText DecodeXmlFile(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> shown = QStringDecoder::encodingForData(bytes, u'<');
    if (shown && *shown != QStringConverter::Utf8)
        return {QStringDecoder(*shown)(bytes), false};

    const QByteArrayView withoutMark =
        bytes.startsWith(Utf8ByteOrderMark) ? QByteArrayView(bytes).sliced(Utf8ByteOrderMark.size()) : bytes;
    const QString declared = DeclaredEncoding(withoutMark);
    if (declared.isEmpty() ||
        QStringConverter::encodingForName(declared.toLatin1().constData()) == QStringConverter::Utf8) {
        if (std::optional<QString> text = Utf8Text(withoutMark))
            return {std::move(*text), false};
    }
    return {CodePageText(withoutMark), true};
}
