#pragma once
// The kinds of checksum that releases are published with.

enum class TChecksumKind { Sha256, Md5 };
