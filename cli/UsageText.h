#pragma once
// What --help and --version print.

#include <QString>

// The options and what they do, as lines each ending in a line break.
QString HelpText();

// "ostryx <version>" (the project's version), then the licence, as lines each ending in a line break.
QString VersionText();
