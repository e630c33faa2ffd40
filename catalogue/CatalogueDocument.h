#pragma once
// A catalogue document: every release it lists, read from the bytes of the JSON or the XML catalogue.

#include "catalogue/Release.h"

#include <QByteArray>
#include <QString>
#include <QVector>

struct TCatalogueReading {
    QVector<TRelease> Releases;
    QString Error;   // empty when the document was read; else a plain English sentence, and no releases
};

// Documents beyond these are refused before they are read: no real catalogue comes near them.
constexpr qsizetype MaxCatalogueBytes = qsizetype(100) * 1024 * 1024;
constexpr int MaxCatalogueNesting = 32;   // arrays and objects, or XML elements, inside one another

// Recognises the document by its first character after blanks (and a UTF-8 byte order mark): '[' or '{' begins JSON,
// which must be an array of records; '<' begins XML, whose root must be <files>. The whole document is refused when
// it is larger than MaxCatalogueBytes, nested deeper than MaxCatalogueNesting, not well-formed, not UTF-8 (JSON) or
// not of the expected shape at its top. Inside a good document, a record of the wrong shape, without its id or
// checksum, with a checksum that is not hex of the right length, or with an id seen before, is skipped; a value of
// the wrong type inside a record counts as absent.
TCatalogueReading ReadCatalogue(const QByteArray& document);
