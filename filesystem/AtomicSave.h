#pragma once
// Replacing a file's contents so that it is never left half-written.

#include <QString>

#include <functional>

class QIODevice;

// Writes the new contents into a temporary file in the same folder, flushes it and renames it over `path`.
// A file whose permission bits give its owner no write access counts as read-only and is not replaced, even for a
// user (such as root) whom the system would let write it. When backupPath is not empty, the file found at `path`
// is moved there (replacing an older one) once the new contents are safely written, just before they take its
// place; it is moved back when that last step fails.
// Throws std::runtime_error "Unable to create file \"<path>\"" on any failure; the old file is then intact.
void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& writeContents,
                        const QString& backupPath = QString());
