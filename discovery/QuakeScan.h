#pragma once
// The walk over the Quake folder that fills the map catalogue.

#include "discovery/MapCatalogue.h"

#include <QString>

#include <vector>

// A file (not a folder) named quakeinjector.jar, letter case ignored, lies directly in the Quake folder.
bool QuakeInjectorPresent(const QString& quakeDir);

// An archive that could not be read, and the message of the error it raised.
struct TArchiveFailure {
    QString Archive;
    QString Message;
};

// Examines every folder below the Quake folder as a game folder, depth first: the expansion flags, its pak archives
// (pak0.pak upward until a number is missing), its loose maps/*.bsp, then its sub-folders, each in listing order.
// Game names are paths relative to the Quake folder. The staging folders an install of Ostryx writes into at the
// top of the Quake folder (".ostryx-staging-*") are passed over. Links are followed, but no folder is entered twice, so link
// loops end; a folder that cannot be listed counts as empty. Does not clear the catalogue. An archive that cannot be
// opened or read is passed over and the walk goes on (maps it offered before its error stay); the walk returns
// those archives in the order met.
[[nodiscard]] std::vector<TArchiveFailure> WalkQuakeFolder(const QString& quakeDir, TMapCatalogue& catalogue);
