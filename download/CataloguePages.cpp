#include "download/CataloguePages.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

}   // namespace

std::optional<qsizetype> JsonArrayLength(const QByteArray& page)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(page, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array().size();
}

QByteArray JoinJsonArrays(const QList<QByteArray>& pages)
{
    QByteArray joined = "[";
    for (const QByteArray& page : pages) {
        // A valid array's text is its brackets around the elements, with blanks at most on either side, after a
        // byte order mark that the JSON reader passes over.
        const QByteArray trimmed = (page.startsWith(Utf8ByteOrderMark) ? page.mid(3) : page).trimmed();
        const QByteArray elements = trimmed.mid(1, trimmed.size() - 2).trimmed();
        if (elements.isEmpty())
            continue;
        if (joined.size() > 1)
            joined += ',';
        joined += elements;
    }
    joined += ']';
    return joined;
}
