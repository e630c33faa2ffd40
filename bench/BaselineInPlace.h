#pragma once
// The least that finding releases in place must do, as the yardstick for the real search.

#include <string>
#include <vector>

// Asks the file system about each of the paths once (stat): gives how many are files.
std::size_t BaselineInPlace(const std::vector<std::string>& paths);
