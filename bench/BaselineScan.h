#pragma once
// The work that no scan of a Quake folder can avoid, as the yardstick for the real one.

#include <QString>

#include <cstddef>

// Lists every folder below root once, following nothing but real folders, and opens every pak*.pak file to read
// its header and directory. Gives the number of directory bytes read.
std::size_t BaselineScan(const QString& root);
