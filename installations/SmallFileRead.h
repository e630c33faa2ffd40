#pragma once
// Reads a small file of another program whole, without trusting it to be small or to be a file at all.

#include <QByteArray>
#include <QString>

#include <optional>

// The file's bytes; nothing when it cannot be opened or read, or holds more than limit bytes.
std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 limit);
