#pragma once
// The JSON catalogue: an array of records, as the catalogue's API answers and as its data repository's files
// gather into.

#include "catalogue/CatalogueDocument.h"

// The releases of a document that begins with '[' or '{' (see ReadCatalogue); not limited in size here.
TCatalogueReading ReadJsonCatalogue(const QByteArray& document);
