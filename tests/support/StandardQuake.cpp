/*
 * Lays out the fixture through WritePak and WriteFileBytes; the archived files are empty, so tests
 * can rely on names and places, not map contents.
 */
#include "tests/support/StandardQuake.h"

#include "tests/support/PakArchive.h"
#include "tests/support/TestFiles.h"

void MakeStandardQuake(const QString& root)
{
    WritePak(root + "/id1/pak0.pak", {"maps/start.bsp", "maps/e1m1.bsp", "maps/e1m2.bsp", "progs.dat"});
    WritePak(root + "/hipnotic/pak0.pak", {"maps/hip1m1.bsp"});
    WritePak(root + "/rogue/pak0.pak", {"maps/r1m1.bsp"});
    WriteFileBytes(root + "/mymod/maps/mymod.bsp");
    WriteFileBytes(root + "/mymod/maps/other.bsp");
}
