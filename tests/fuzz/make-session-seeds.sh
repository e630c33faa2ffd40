#!/usr/bin/env bash
# Writes the seeds of fuzz-save_header into seeds/save_header/ and of fuzz-demo_map into seeds/demo_map/. Run it
# again after changing it; the seeds are kept in git.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=seed_bytes.sh
source "$(dirname "$0")/seed_bytes.sh"
cd "$(dirname "$0")/seeds"
mkdir -p save_header demo_map

parameters() { for i in $(seq 1 "$1"); do printf '%d.000000\n' "$i"; done; }
comment='The_Slipgate_Complex__kills:__3/_65____'
{ printf '5\n%s\n' "$comment"; parameters 16; printf '1\ne1m1\n12.500000\nm\n'; } > save_header/classic.sav
{ printf '5\r\n%s\r\n' "$comment"; parameters 16 | sed 's/$/\r/'; printf '2.000000\r\ne1m1\r\n'; } > save_header/crlf.sav
{ printf '667\n%s\n2\n"ranger"\n' "$comment"; parameters 64; printf '""\n3\n2.000000\n0.000000\n1.000000\n0.000000\ne1m2\n'; } \
  > save_header/fte-players.sav

# svc_print with the banner, then svc_serverinfo: protocol (and flags for 999), one client, single player, the
# title, the world and one more model, no sounds.
messages() {
  printf '\x08VERSION 1.09 SERVER\n\x00\x0b'; le32 "$1"
  if [ "$1" = 999 ]; then le32 16; fi
  printf '\x01\x00The Slipgate Complex\x00maps/e1m1.bsp\x00progs/player.mdl\x00\x00\x00'
}
demo() {
  local length
  length=$(messages "$1" | wc -c)
  { printf -- '-1\n'; le32 "$length"; head -c 12 /dev/zero; messages "$1"; } > "demo_map/protocol-$1.dem"
}
demo 15
demo 666
demo 999
