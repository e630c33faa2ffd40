#pragma once
// A checksum of data handed in piece by piece, computed by the system's own cryptographic library (libcrypto on
// POSIX, CNG on Windows): it uses the processor's SHA instructions where there are some, several times as fast as
// a portable implementation, which matters when every byte of a release is hashed twice while it installs.

#include "checksum/ChecksumKind.h"

#include <QByteArray>

#include <memory>

class TStreamHash {
public:
    explicit TStreamHash(TChecksumKind kind);
    ~TStreamHash();
    TStreamHash(const TStreamHash&) = delete;
    TStreamHash& operator=(const TStreamHash&) = delete;

    void Add(const char* data, qint64 size);
    // The checksum of everything added, in lowercase hex; empty when the system cannot compute it. Nothing may be
    // added afterwards.
    QByteArray HexResult();

private:
    struct TState;   // platform-specific
    std::unique_ptr<TState> FState;
};
