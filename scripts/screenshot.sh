#!/usr/bin/env bash
# Takes a picture of the launcher at work, on a private X server, and stores it as PNG: a small Quake folder
# scanned (the base game with maps in two pak archives, an expansion pack and two mods, one with titled maps), a mod
# and one of its maps chosen with the keyboard and the command line composed. The launcher reads and writes only a settings file of
# its own in a temporary home; the engine is a stand-in that never runs. Needs the packages xvfb, xauth, xdotool,
# x11-utils (xwininfo), x11-apps (xwd) and imagemagick (convert).
# Usage: screenshot.sh BUILD_DIR OUTPUT.png [LANGUAGE]
# LANGUAGE is a translation's code (de, fr): the window is shown as LANG=<LANGUAGE>_<COUNTRY>.UTF-8 shows it.
set -euo pipefail
usage="usage: screenshot.sh BUILD_DIR OUTPUT.png [LANGUAGE]"
build_dir=${1:?$usage}
output=${2:?$usage}
language=${3:-}
# The picture shows the window in the language asked for, English when none, whatever this machine's language
# (LANGUAGE first); the keys pressed are that window's keys.
if [ -n "$language" ]; then
  country=$(echo "$language" | tr '[:lower:]' '[:upper:]')
  export LC_ALL="${language}_${country}.UTF-8" LANGUAGE=
else
  export LC_ALL=C.UTF-8 LANGUAGE=
fi
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x11_session.sh
source "$repo/tests/e2e/x11_session.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/quake_tree.sh
source "$repo/tests/e2e/quake_tree.sh"

ostryx=$(cd "$build_dir" && pwd)/ostryx
[ -x "$ostryx" ] || x11_fail "no launcher executable at $ostryx"
x11_require Xvfb xauth xdotool xwd xwininfo convert
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")

work=$(mktemp -d "${TMPDIR:-/tmp}/ostryx-screenshot.XXXXXX")
X11_SERVER_PID=
X11_LAUNCHER_PID=
cleanup() {
  local status=$?
  set +e
  x11_stop "$X11_LAUNCHER_PID" "$X11_SERVER_PID"
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# A Quake folder as a player has it, and an engine. The engine is a script that does nothing: the picture is taken
# before Run. Where the system lets a user make a mount namespace of their own, the launcher sees both where a
# player would keep them: the folders of this run are mounted over /usr/local/games and /usr/games for the launcher
# alone, and nothing outside changes; elsewhere it sees them where they are.
local_games=$work/local-games
games=$work/games
quake=$local_games/quake
write_pak "$quake/id1/pak0.pak" maps/start.bsp maps/e1m1.bsp maps/e1m2.bsp maps/e1m3.bsp maps/e1m4.bsp \
  maps/e1m5.bsp maps/e1m6.bsp maps/e1m7.bsp maps/e1m8.bsp
write_pak "$quake/id1/pak1.pak" maps/e2m1.bsp maps/e2m2.bsp maps/e2m3.bsp maps/e3m1.bsp maps/e4m1.bsp maps/end.bsp
write_pak "$quake/hipnotic/pak0.pak" maps/start.bsp maps/hip1m1.bsp maps/hip1m2.bsp maps/hip2m1.bsp
write_map "$quake/coldforge/maps/cf_start.bsp" "Coldforge Gate"
write_map "$quake/coldforge/maps/cf_tower.bsp" "The Tower of Rime"
write_map "$quake/coldforge/maps/cf_vault.bsp" "Vault of Cinders"
write_map "$quake/coldforge/maps/cf_bridge.bsp" "The Frozen Bridge"
mkdir -p "$quake/mods/runes/maps" "$games"
: >"$quake/mods/runes/maps/runes1.bsp"
: >"$quake/mods/runes/maps/runes2.bsp"
printf '#!/bin/sh\n' >"$games/quakespasm"
chmod +x "$games/quakespasm"

if [ -d /usr/local/games ] && [ -d /usr/games ] && command -v unshare >/dev/null &&
  unshare --user --map-root-user --mount true 2>/dev/null; then
  shown_games=/usr/games
  shown_quake=/usr/local/games/quake
else
  shown_games=$games
  shown_quake=$quake
fi

x11_isolate_home "$work"
settings=$X11_CONFIG_HOME/Ostryx/ostryx.cfg
mkdir -p "$(dirname "$settings")"
printf '%s\r\n' '<?xml version="1.0" encoding="utf-8"?>' '<Configuration>' \
  "  <Game QuakeDirectory=\"$shown_quake\" EngineExecutable=\"$shown_games/quakespasm\"/>" '</Configuration>' \
  >"$settings"

x11_start_server "$work" 1280x1024x24
if [ "$shown_games" = /usr/games ]; then
  # unshare and sh end in exec, so the launcher keeps the process id that x11_stop ends.
  # shellcheck disable=SC2016  # expanded by the inner shell
  unshare --user --map-root-user --mount sh -c \
    'mount --bind "$1" /usr/local/games && mount --bind "$2" /usr/games && exec "$3"' \
    sh "$local_games" "$games" "$ostryx" >"$work/ostryx.log" 2>&1 &
  X11_LAUNCHER_PID=$!
else
  x11_start_launcher "$ostryx" "$work"
fi
x11_find_launcher_window
# Active, as a user sees it; without a window manager nobody else gives it the keyboard.
xdotool windowfocus --sync "$X11_WINDOW"

# The mod and one of its maps, chosen as a user does.
x11_choose_mod_and_map "$language"

x11_capture_painted "$work" "$output"
echo "Wrote $output ($(xwininfo -id "$X11_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'))"
