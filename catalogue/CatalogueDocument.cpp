/*
 * Checks the size, picks the JSON or the XML reader by the first byte that is not blank, then
 * applies the rules common to both: no releases beside an error, and one release per id. The
 * chosen reader gets the whole document, with its byte order mark and leading blanks.
 */
#include "catalogue/CatalogueDocument.h"

#include "catalogue/JsonCatalogue.h"
#include "catalogue/XmlCatalogue.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

qsizetype FirstMeaningfulByte(const QByteArray& document)
{
    qsizetype i = document.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < document.size() &&
           (document[i] == ' ' || document[i] == '\t' || document[i] == '\r' || document[i] == '\n'))
        ++i;
    return i;
}

// Both sources list a release once; a repeated id would make two rows that install the same thing.
void DropRepeatedIds(QVector<TRelease>& releases)
{
    // The first release with an id stays, in document order: ids a, b, a leave a, b. The set is
    // captured by reference, so copies of the predicate made by remove_if share it.
    QSet<QString> seen;
    seen.reserve(releases.size());
    const auto repeated = std::remove_if(releases.begin(), releases.end(), [&](const TRelease& release) {
        if (seen.contains(release.Id))
            return true;
        seen.insert(release.Id);
        return false;
    });
    releases.erase(repeated, releases.end());
}

TCatalogueReading Refused(const QString& error)
{
    return TCatalogueReading{{}, error};
}

}   // namespace

TCatalogueReading ReadCatalogue(const QByteArray& document)
{
    if (document.size() > MaxCatalogueBytes)
        return Refused(QCoreApplication::translate("Catalogue", "The catalogue is larger than 100 MB."));
    const qsizetype first = FirstMeaningfulByte(document);
    // Also true for a document of blanks or a byte order mark alone; past here document[first]
    // exists.
    if (first == document.size())
        return Refused(QCoreApplication::translate("Catalogue", "The catalogue is empty."));

    TCatalogueReading reading;
    const char opening = document[first];
    if (opening == '[' || opening == '{')
        reading = ReadJsonCatalogue(document);
    else if (opening == '<')
        reading = ReadXmlCatalogue(document);
    else
        return Refused(
            QCoreApplication::translate("Catalogue", "The catalogue is neither a JSON nor an XML catalogue document."));
    // The JSON reader appends releases as it goes, so some may precede the fault.
    if (!reading.Error.isEmpty())
        reading.Releases.clear();
    DropRepeatedIds(reading.Releases);
    return reading;
}
