#pragma once
// Paths longer than CreateProcessW takes: a program's working folder must fit within MAX_PATH even where long paths
// are enabled, and its file must too where they are not. The short form of a path (its 8.3 names) often fits.

#include <QString>

// The absolute path in the system's separators when it has at most maxLength characters; else its short form when
// the volume keeps short names and that fits; else an empty text.
QString PathWithin(const QString& path, qsizetype maxLength);
