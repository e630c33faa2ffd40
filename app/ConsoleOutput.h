#pragma once
// Text for whoever started the launcher from a terminal: --help, --version, a command line not understood. On
// Windows the launcher is a GUI program, which gets standard handles only when its starter redirects them; without
// them it writes into its parent's console, when the parent has one.

#include <QStringView>

enum class TConsoleStream { Output, Error };

// Writes the text as it stands, in UTF-8 to a file or pipe; nothing when there is nowhere to write.
void WriteToConsole(TConsoleStream stream, QStringView text);
