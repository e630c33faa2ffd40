#pragma once
// The name under which "+record <name> <map>" records a new demo without overwriting one of the game's.

#include "sessions/DemoList.h"

#include <QString>

#include <vector>

// The map's own name (what follows its last '/' or '\', or "demo" for no name), or failing that the name with
// "_2", "_3", … appended: the first that no demo of the list has, letters A to Z compared without case. Archived
// demos count too, as playdemo would find them before a loose file of that name.
QString FreeRecordName(const std::vector<TDemo>& demos, const QString& map);
