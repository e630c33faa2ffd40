#pragma once
// Names that records hand on to the file system and to the engine: outside input, accepted only in safe forms.

#include <QStringView>

// A file name on every platform: one part (no '/', '\\' or ':'), not "." or "..", none of the characters Windows
// refuses, no control character, no blank or dot at the end, at most 255 characters.
bool IsSafeFileName(QStringView name);
// A game folder or map as the engine receives it: parts of letters A to Z, digits, '_', '-' and '.' joined by single
// '/', none of them "." or "..", nothing that begins with '-' (an option) or '/' (an absolute path), at most 64
// characters (the engine's own limit for such names). Nothing the engine's console would read as a command.
bool IsSafeQuakePath(QStringView path);
