# shellcheck shell=bash
# Shared by the seed writers (source it from bash): numbers as the Quake formats store them.

# le32 N: N as four bytes, little-endian.
le32() { printf '%b' "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }
