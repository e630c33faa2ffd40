/*
 * Makes symbolic links and counts open descriptors through std::filesystem.
 */
#include "tests/support/TestFiles.h"

#include <filesystem>

void MakeLink(const QString& target, const QString& link)
{
    std::filesystem::create_symlink(target.toStdString(), link.toStdString());
}

int OpenHandleCount()
{
    int count = 0;
    // The listing's own descriptor is counted too, in every call alike.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}
