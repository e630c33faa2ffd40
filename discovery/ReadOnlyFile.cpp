/*
 * Move assignment closes its own handle first, then leaves the other closed.
 */
#include "discovery/ReadOnlyFile.h"

TReadOnlyFile& TReadOnlyFile::operator=(TReadOnlyFile&& other) noexcept
{
    if (this != &other) {
        Close();
        FHandle = other.FHandle;
        other.FHandle = kClosed;
    }
    return *this;
}
