#pragma once
// Writing a document in the settings file's format.

#include "settings/XmlDocument.h"

class QIODevice;

// Writes the XML declaration and the elements, UTF-8 without byte-order mark, every line ending in CR LF:
// one element per line, two spaces of indent per level below the root, an element without children as an
// empty-element tag, attributes by increasing name length and then by character codes. In attribute values
// " & < > tab LF CR are escaped; characters XML 1.0 cannot carry (the other control characters below the blank,
// U+FFFE, U+FFFF) are left out and a lone surrogate is written as U+FFFD, so the file always stays readable.
// Iterative, so any nesting depth is written. Write errors are left to the device (see QSaveFile::commit).
void WriteXmlDocument(const TXmlDocument& document, QIODevice& device);
