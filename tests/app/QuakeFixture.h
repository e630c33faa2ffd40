#pragma once
// Quake folders built by the tests: game folders, pak archives written byte by byte, loose maps, and fake
// engines (copies of the stand-in engine, which record their arguments and working directory).

#include "tests/support/PakArchive.h"
#include "tests/support/StandardQuake.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestFiles.h"

#include <QString>
