#!/usr/bin/env bash
# Takes a picture of the launcher's window as a first-time user sees it (no settings file yet), on a private X
# server, and stores it as PNG. Needs the packages xvfb, xauth, xdotool, x11-utils (xwininfo), x11-apps (xwd) and
# imagemagick (convert).
# Usage: screenshot.sh BUILD_DIR OUTPUT.png
set -euo pipefail

build_dir=${1:?usage: screenshot.sh BUILD_DIR OUTPUT.png}
output=${2:?usage: screenshot.sh BUILD_DIR OUTPUT.png}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x11_session.sh
source "$repo/tests/e2e/x11_session.sh"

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

x11_isolate_home "$work"
x11_start_server "$work" 1280x1024x24
x11_start_launcher "$ostryx" "$work"
x11_find_launcher_window
# Active, as a user sees it; without a window manager nobody else gives it the keyboard.
xdotool windowfocus --sync "$X11_WINDOW"

# Mapped is not yet painted: wait for a picture that has content and stays the same for a moment.
capture() {
  xwd -silent -id "$X11_WINDOW" >"$work/shot.xwd"
}
painted_and_settled() {
  capture
  local colours
  colours=$(convert "xwd:$work/shot.xwd" -format '%k' info:)
  if [ "$colours" -gt 8 ] && [ -f "$work/previous.xwd" ] && cmp -s "$work/shot.xwd" "$work/previous.xwd"; then
    return 0
  fi
  mv "$work/shot.xwd" "$work/previous.xwd"
  sleep 0.2
  return 1
}
x11_wait_for "the window to be painted" painted_and_settled

convert "xwd:$work/shot.xwd" "png:$output"
echo "Wrote $output ($(xwininfo -id "$X11_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'))"
