#pragma once
// Quake folders built by the tests: game folders, pak archives written byte by byte, loose maps, and fake
// engines (copies of the stand-in engine, which record their arguments and working directory).

#include "tests/support/PakArchive.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestFiles.h"

#include <QString>

// A Quake folder with id1 (pak0: start, e1m1, e1m2), hipnotic (pak0: hip1m1), rogue (pak0: r1m1), and a mod "mymod" with loose
// maps mymod.bsp and other.bsp.
void MakeStandardQuake(const QString& root);
