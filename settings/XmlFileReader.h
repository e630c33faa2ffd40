#pragma once
// Reading an XML file into a document of elements, attributes, character data and comments.

#include "settings/XmlDocument.h"

#include <QString>

// Reads the whole file. Character data is kept without the white space around it, which is layout (blank
// character data is not kept at all); the pieces of it between two tags or comments make one text. Comments are
// kept, inside the root and around it; processing instructions and the document type are not. Internal entities
// are expanded, external ones are never read. Nesting depth does not matter: nothing recurses.
// The file's encoding is the one DecodeXmlFile finds, whatever its declaration names.
// Throws std::runtime_error "Unable to open file \"<path>\"" when the file cannot be read, and
// "In '<file URI>' (line <n> pos <n>): <reason>" when it is not well-formed XML.
struct TXmlFile {
    TXmlDocument Document;
    bool InCodePage;   // decoded in the system's code page (see DecodeXmlFile)
};
TXmlFile ReadXmlFile(const QString& path);
