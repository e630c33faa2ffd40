#!/usr/bin/env bash
# Writes the seed maps of fuzz-bsp_title into seeds/bsp_title/. Run it again after changing it; the seeds are kept
# in git.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=seed_bytes.sh
source "$(dirname "$0")/seed_bytes.sh"
export LC_ALL=C   # lengths in bytes
mkdir -p "$(dirname "$0")/seeds/bsp_title"
cd "$(dirname "$0")/seeds/bsp_title"

# A map: the version (29, or four letters), the entity lump right after the 124-byte header, the other 14 lumps
# empty, then the text.
map() {
  local version=$1 text=$2
  if [ "$version" = 29 ]; then le32 29; else printf '%s' "$version"; fi
  le32 124; le32 $((${#text} + 1)); head -c 112 /dev/zero; printf '%s\0' "$text"
}

titled='{
"classname" "worldspawn"
"message" "The \x90\x93\x92\x91 Hall\\nof Doors"
}
{
"classname" "light"
}'
map 29 "$(printf '%b' "$titled")" > quake.bsp
map BSP2 '{ "message" "Vaults of Zin" }' > bsp2.bsp
map 2PSB '// by hand
{ message Bare "message" "cut' > 2psb-cut.bsp
map 29 '{ "classname" "worldspawn" }' > no-message.bsp
