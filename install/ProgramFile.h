#pragma once
// Files a release never places: what a system runs or loads as code. An engine or the launcher started from the
// Quake folder would run them ("quakeinjector.jar" at the top, a DLL beside the engine on Windows).

#include <QStringView>

// The path's file name ends, letter case aside, in .exe, .dll, .com, .bat, .cmd, .ps1, .scr, .lnk, .jar, .sh or
// .so, or a shared object's versioned name (".so.1", ".so.1.2").
bool IsProgramFile(QStringView path);
