/*
 * Takes the records one by one from a single TJsonReader and keeps those that ReadJsonRecord
 * returns; a fault is picked up from the reader at the end.
 */
#include "catalogue/JsonCatalogue.h"

#include "catalogue/JsonReader.h"
#include "catalogue/JsonRecord.h"

#include <QCoreApplication>

TCatalogueReading ReadJsonCatalogue(const QByteArray& document)
{
    TCatalogueReading reading;
    TJsonReader json(document, MaxCatalogueNesting);
    const bool isArray = json.Next() == TJsonReader::TKind::Array;
    if (isArray) {
        json.ReadArray([&] {
            if (std::optional<TRelease> release = ReadJsonRecord(json))
                reading.Releases.append(std::move(*release));
            return !json.Failed();
        });
    } else {
        // The value is still read through, so a malformed document reports its own fault rather
        // than the wrong shape.
        json.SkipValue();
    }
    if (!json.Finish())
        reading.Error = json.Error();
    else if (!isArray)
        reading.Error = QCoreApplication::translate("Catalogue", "The JSON catalogue is not a list of records.");
    return reading;
}
