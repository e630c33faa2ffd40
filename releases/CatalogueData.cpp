/*
 * Builds the releases, the index by Id and the search into one object, which goes out only when
 * all three are ready; otherwise the outcome has a null pointer and an error text.
 */
#include "releases/CatalogueData.h"

#include "catalogue/CatalogueDocument.h"

#include <QCoreApplication>

TCatalogueReadOutcome ReadCatalogueData(const QByteArray& document)
{
    TCatalogueReading reading = ReadCatalogue(document);
    if (!reading.Error.isEmpty())
        return {nullptr, reading.Error};
    if (reading.Releases.isEmpty())
        return {nullptr, QCoreApplication::translate("Releases", "The catalogue lists no releases.")};
    auto data = std::make_shared<TCatalogueData>();
    data->Releases = std::move(reading.Releases);
    data->IndexOfId.reserve(data->Releases.size());
    // Where two releases share an Id, the later position replaces the earlier.
    for (qsizetype i = 0; i < data->Releases.size(); ++i)
        data->IndexOfId.insert(data->Releases[i].Id, i);
    data->Search = std::make_unique<const TReleaseSearch>(data->Releases);
    return {std::move(data), QString()};
}
