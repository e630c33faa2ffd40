#pragma once
// Where the community catalogue comes from: an element of its own after everything else in the settings file,
// which older readers leave alone, and which is absent until the player names another source.

#include "settings/XmlConfig.h"

#include <QString>

// The address stored, or empty when the file holds none (the built-in one then applies).
QString ReadCatalogueUrl(const TXmlConfig& cfg);
// Puts the address into the store, unless it is the built-in one and the file holds none yet; an empty address
// takes the element out, so that the built-in source applies again. Writes no file.
void StoreCatalogueUrl(TXmlConfig& cfg, const QString& url, const QString& builtInUrl);
