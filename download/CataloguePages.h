#pragma once
// The catalogue API answers in pages of records (their addresses: catalogue/CatalogueSource.h): the check that a
// page is a list of records, and the pages joined into one document.

#include <QByteArray>
#include <QList>

#include <optional>

// The number of records of a page: the length of its JSON array; none when the page is not a JSON array. Parses
// the page: for a worker thread.
std::optional<qsizetype> JsonArrayLength(const QByteArray& page);

// Pages that are JSON arrays (JsonArrayLength has a value for each) as one JSON array of all their elements, in
// order, with the elements' text as it stands.
QByteArray JoinJsonArrays(const QList<QByteArray>& pages);
