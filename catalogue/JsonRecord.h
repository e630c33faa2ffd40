#pragma once
// One record of the JSON catalogue.

#include "catalogue/JsonReader.h"
#include "catalogue/Release.h"

#include <optional>

// Reads the value at the reader's position as a record: the release it describes, or nothing when it is no object
// or has no "sha256" of 64 hex digits, or when the document fails (the reader tells). Of a member that repeats, the
// first counts. Keys it does not know are passed over; tags it does not know are kept in Tags. A value of the wrong
// type counts as absent, and so do a "bytes" that is no whole number, a file's checksum that is not 64 hex digits, a
// "depends" tag that is not one, a "dependency" that is no safe game folder and a URL that is not http or https.
// The file name is the "filename" tag, else the last part of the first URL, when it is a safe file name. Extraction
// rules come most specific (longest prefix) first.
std::optional<TRelease> ReadJsonRecord(TJsonReader& json);
