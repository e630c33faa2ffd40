#!/usr/bin/env bash
# Writes the seed archives of fuzz-pak into seeds/pak/. Run it again after changing it; the seeds are kept in git.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=seed_bytes.sh
source "$(dirname "$0")/seed_bytes.sh"
cd "$(dirname "$0")/seeds/pak"

# One 64-byte directory entry: the name zero-padded to 56 bytes, then data offset and size.
entry() { printf '%s' "$1"; head -c $((56 - ${#1})) /dev/zero; le32 0; le32 0; }
header() { printf 'PACK'; le32 "$1"; le32 "$2"; }

{ header 12 256; entry maps/e1m1.bsp; entry progs/player.mdl; entry maps/dm/arena.bsp.bak; entry maps/.bsp; } > maps.pak
{ header 76 64; printf 'stored file data'; head -c 48 /dev/zero; entry maps/after-data.bsp; } > directory-after-data.pak
{ header 12 4294967295; entry maps/first.bsp; entry maps/cut.bsp; } > directory-beyond-end.pak
truncate -s $((12 + 64 + 40)) directory-beyond-end.pak
{ header 4294967295 64; entry maps/unreachable.bsp; } > offset-beyond-end.pak
{ header 12 100; printf 'maps/%s.bsp' "$(printf 'x%.0s' {1..47})"; le32 1094795585; le32 1094795585; } > full-name-field.pak
printf 'PACK' > magic-only.pak
{ printf 'pack'; le32 12; le32 0; } > lower-case-magic.pak
