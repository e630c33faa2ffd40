#pragma once
// Synthetic Quake folder trees for the benchmarks.

#include <QString>

#include <cstddef>

struct TQuakeTreeShape {
    int Mods = 2000;
    // Mods lie from 1 up to this many folders below the Quake folder, in turn.
    int NestingDepth = 2;
    int PaksPerMod = 1;
    int EntriesPerPak = 300;
    // Of each archive's entries, this many are maps; the others are other game files.
    int MapsPerPak = 40;
    int LooseMapsPerMod = 20;
};

// Writes the tree into the existing folder root and gives the number of maps a walk finds in it.
// Throws std::runtime_error when a file cannot be written.
std::size_t WriteQuakeTree(const QString& root, const TQuakeTreeShape& shape);

// Writes into the existing folder root an id1 whose pak0.pak holds archivedMaps maps and whose maps folder holds
// looseMaps more; each map has a header, an entity lump whose worldspawn carries a title, and geometry after it.
// Gives the number of maps. Throws std::runtime_error when a file cannot be written.
std::size_t WriteTitledMaps(const QString& root, int archivedMaps, int looseMaps);
