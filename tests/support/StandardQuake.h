#pragma once
// The Quake folder most tests of the choices and the window start from.

#include <QString>

// A Quake folder with id1 (pak0: start, e1m1, e1m2), hipnotic (pak0: hip1m1), rogue (pak0: r1m1), and a mod "mymod"
// with loose maps mymod.bsp and other.bsp.
void MakeStandardQuake(const QString& root);
