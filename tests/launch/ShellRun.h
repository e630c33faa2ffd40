#pragma once
// A command line run as a player who pastes it into the platform's shell runs it: by sh on POSIX, at cmd.exe's
// prompt on Windows.

#include <QString>

// Runs line in folder and returns once the shell has ended; false when the shell could not be started.
bool RunInShell(const QString& line, const QString& folder);
