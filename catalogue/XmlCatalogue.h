#pragma once
// The older XML catalogue: a <files> root holding one <file> per release.

#include "catalogue/CatalogueDocument.h"

// The releases of a document that begins with '<' (see ReadCatalogue); not limited in size here. Per <file id type>:
// <author> (each one an author), <title>, <md5sum>, <size> in KiB, <date> (dd.mm.yy or dd.mm.yyyy), <description>,
// and in <techinfo>: <zipbasedir>, <commandline>, each <startmap>, and <requirements> of <file id>. The zip is
// "<id>.zip" on the catalogue's file base; type 1 reads as "map", 2 as "mod", any other as no type. A document that
// declares entities is refused: a catalogue needs none, and their expansion is a known way to exhaust a reader.
TCatalogueReading ReadXmlCatalogue(const QByteArray& document);
