#pragma once
// The reads that no title reader can avoid, as the yardstick for the real one.

#include "discovery/MapLocation.h"

#include <cstddef>
#include <vector>

// For each map: its 124-byte header, then the first 4 KiB of the entity lump the header names; an archive is opened
// once for all its maps, a loose map once for itself. Gives the number of entity bytes read.
std::size_t BaselineTitles(const std::vector<TMapLocation>& maps);
