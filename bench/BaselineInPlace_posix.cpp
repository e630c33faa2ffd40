/*
 * Counts the paths that stat resolves to a regular file; missing paths and folders add nothing.
 */
#include "bench/BaselineInPlace.h"

#include <sys/stat.h>

std::size_t BaselineInPlace(const std::vector<std::string>& paths)
{
    std::size_t files = 0;
    for (const std::string& path : paths) {
        struct stat status;
        files += ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? 1 : 0;
    }
    return files;
}
