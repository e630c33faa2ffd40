#pragma once
// The catalogue API answers in pages of records: the address of each page, the check that a page is a list of
// records, and the pages joined into one document.

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <optional>

// base with its query items rows and start set to these numbers (any given before are replaced), the rest of its
// query kept exactly as written.
QUrl CatalogueApiPageUrl(const QUrl& base, int start, int rows);

// The number of records of a page: the length of its JSON array; none when the page is not a JSON array. Parses
// the page: for a worker thread.
std::optional<qsizetype> JsonArrayLength(const QByteArray& page);

// Pages that are JSON arrays (JsonArrayLength has a value for each) as one JSON array of all their elements, in
// order, with the elements' text as it stands.
QByteArray JoinJsonArrays(const QList<QByteArray>& pages);
