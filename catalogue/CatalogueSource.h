#pragma once
// Where the catalogue comes from.
//
// The default source is the catalogue's API, https://www.quaddicted.com/api/v1/, asked for every Quake
// single-player record: q=+tags:"game_mode=singleplayer" +tags:"game=quake" (percent-encoded, '+' as %2B so that
// it is not read as a blank), rows=CatalogueApiPageRows. It answers a JSON array of records; when one answer cannot
// hold them all, the next pages are asked for with start=<records so far>. When that source fails, the older XML
// document at https://www.quaddicted.com/reviews/quaddicted_database.xml stands in. The player may name any other
// URL that answers a catalogue document of either kind, and serve screenshots beside it.

#include <QUrl>

// Records asked for in one answer of the API.
constexpr int CatalogueApiPageRows = 1000;

// The API's query for all Quake single-player records, their first page.
QUrl DefaultCatalogueUrl();
// base with its "rows" and "start" parameters set (replacing any it has); the rest of its query stays as encoded.
QUrl CataloguePageUrl(const QUrl& base, int start, int rows);
// The XML catalogue document.
QUrl XmlCatalogueUrl();

// Whether source stands for the default one: empty, or the default's address itself.
bool IsDefaultSource(const QUrl& source);

// Whether source has the shape of the catalogue API's query (a path ending in "/api/v1/" and a "q" parameter): such an
// address answers in pages, as the default source does. An address the player names is asked alone: the XML
// document of the catalogue site never stands in for it.
bool IsCatalogueApi(const QUrl& source);

// Where the screenshots of the catalogue's releases are fetched from, named like their zips with ".jpg": for the
// default source the catalogue site's own folder; for a source the player named, the folder "screenshots/"
// beside its document on the same site, so that no other host learns what the player looks at.
QUrl ScreenshotFolder(const QUrl& source);
