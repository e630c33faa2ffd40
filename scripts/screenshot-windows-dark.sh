#!/usr/bin/env bash
# Takes a picture of the Windows build with the apps set to dark and stores it as PNG: the program installed from
# the build folder (with a portable marker, so its settings stay beside it) into a throwaway Wine prefix whose user
# has AppsUseLightTheme 0, on a private X server, a mod with titled maps scanned and one of its maps chosen with the
# keyboard. Nothing outside the run's temporary folder is read or written. Needs wine, xvfb, xauth, xdotool,
# x11-apps (xwd) and imagemagick (convert).
# Usage: screenshot-windows-dark.sh WINDOWS_BUILD_DIR OUTPUT.png
set -euo pipefail

build=${1:?usage: screenshot-windows-dark.sh WINDOWS_BUILD_DIR OUTPUT.png}
output=${2:?usage: screenshot-windows-dark.sh WINDOWS_BUILD_DIR OUTPUT.png}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x11_session.sh
source "$repo/tests/e2e/x11_session.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/quake_tree.sh
source "$repo/tests/e2e/quake_tree.sh"
x11_require wine wineserver Xvfb xauth xdotool xwd convert
[ -f "$build/ostryx.exe" ] || x11_fail "no Windows launcher at $build/ostryx.exe (make windows builds it)"
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")

work=$(mktemp -d "${TMPDIR:-/tmp}/ostryx-screenshot-windows.XXXXXX")
export WINEPREFIX=$work/prefix
unset WINEPATH WINEQT_QPA_PLATFORM
# shellcheck source-path=SCRIPTDIR source=wine-prefix.sh
source "$repo/scripts/wine-prefix.sh"
X11_SERVER_PID=
X11_LAUNCHER_PID=
cleanup() {
  local status=$?
  set +e
  x11_stop "$X11_LAUNCHER_PID"
  wineserver -k 2>/dev/null
  x11_stop "$X11_SERVER_PID"
  [ "$status" -eq 0 ] || cat "$work/ostryx.log" >&2 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

program=$work/ostryx
cmake --install "$build" --prefix "$program" >/dev/null
: >"$program/.portable"

# The X server first: Wine's desktop process, started with the prefix, stays with the display it found.
x11_start_server "$work" 1280x1024x24
wine_prefix_up
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' /v AppsUseLightTheme \
  /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1

quake=$WINEPREFIX/drive_c/Quake
write_pak "$quake/id1/pak0.pak" maps/start.bsp maps/e1m1.bsp maps/e1m2.bsp maps/e1m3.bsp
write_map "$quake/coldforge/maps/cf_start.bsp" "Coldforge Gate"
write_map "$quake/coldforge/maps/cf_tower.bsp" "The Tower of Rime"
write_map "$quake/coldforge/maps/cf_vault.bsp" "Vault of Cinders"
: >"$quake/quakespasm.exe"
printf '%s\r\n' '<?xml version="1.0" encoding="utf-8"?>' '<Configuration>' \
  '  <Game QuakeDirectory="C:\Quake" EngineExecutable="C:\Quake\quakespasm.exe"/>' '</Configuration>' \
  >"$program/ostryx.cfg"

wine "$program/ostryx.exe" </dev/null >"$work/ostryx.log" 2>&1 &
X11_LAUNCHER_PID=$!
X11_WAIT_SECONDS=60 x11_find_launcher_window
xdotool windowfocus --sync "$X11_WINDOW"
x11_choose_mod_and_map ""   # the English window

x11_capture_painted "$work" "$output"
echo "Wrote $output"
