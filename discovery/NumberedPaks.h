#pragma once
// The pak archives an engine loads from a game folder: pak0.pak, pak1.pak, … up to the first number missing.

#include "filesystem/FolderListing.h"

#include <cstddef>
#include <vector>

// The entries of the folder named pak0.pak, pak1.pak, … (found as TFolderListing::Find finds them), in number
// order, up to the first number that is missing or is no file, and at most up to pak255.pak.
std::vector<std::size_t> NumberedPaks(const TFolderListing& folder);
