#pragma once
// Writing a document in the settings file's format.

#include "settings/XmlDocument.h"

class QIODevice;

// Writes the XML declaration and the document, UTF-8 without byte-order mark, every line ending in CR LF:
// one element, text or comment per line (the comments outside the root on lines of their own before and after
// it), two spaces of indent per level below the root, an element without children as an empty-element tag, an
// element whose only child is a text on one line with it, attributes by increasing name length and then by
// character codes. In attribute values " & < > tab LF CR are escaped, in text & < > CR; a line break in a text
// or comment becomes CR LF, and a comment gets a blank between two hyphens and after a closing one. Characters XML 1.0
// cannot carry (the other control characters below the blank, U+FFFE, U+FFFF) are left out and a lone surrogate
// is written as U+FFFD, so the file always stays readable.
// Iterative, so any nesting depth is written. Write errors are left to the device (see QSaveFile::commit).
void WriteXmlDocument(const TXmlDocument& document, QIODevice& device);
