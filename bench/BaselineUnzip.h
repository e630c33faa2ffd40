#pragma once
// The work that no install of a zip can avoid, as the yardstick for the real one.

#include <QString>

#include <cstddef>

// Extracts every entry of the zip below folder with libzip alone: no checks, no staging, no hashes. Gives the
// number of bytes written.
std::size_t BaselineUnzip(const QString& zipPath, const QString& folder);
