#pragma once
// Reading an XML file into a document of elements and attributes.

#include "settings/XmlDocument.h"

#include <QString>

// Reads the whole file. Text, comments, processing instructions and the document type are not kept; internal
// entities are expanded, external ones are never read. Nesting depth does not matter: nothing recurses.
// Throws std::runtime_error "Unable to open file \"<path>\"" when the file cannot be read, and
// "In '<file URI>' (line <n> pos <n>): <reason>" when it is not well-formed XML.
TXmlDocument ReadXmlFile(const QString& path);
