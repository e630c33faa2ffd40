#pragma once
// Checksums of files, read in large chunks so that memory does not grow with the file.

#include "checksum/ChecksumKind.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// The file's checksum in lowercase hex; empty when the file cannot be read or cancelled is set on the way.
QByteArray FileChecksum(const QString& path, TChecksumKind kind, const std::atomic<bool>* cancelled = nullptr);
