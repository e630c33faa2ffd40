#!/usr/bin/env bash
# The built launcher on a private X server with the accessibility bus running: reads its window over AT-SPI, as a
# screen reader would, and checks that every control is found by name and role (accessibility_tree.py).
# Needs the packages xvfb, xauth, dbus-daemon, at-spi2-core and python3-pyatspi.
# Usage: accessibility_test.sh PATH_TO_OSTRYX
set -euo pipefail

ostryx=${1:?usage: accessibility_test.sh PATH_TO_OSTRYX}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Everything runs on a session bus of its own, which ends with this script.
if [ "${OSTRYX_A11Y_PRIVATE_BUS:-}" != 1 ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed" >&2; exit 1; }
  OSTRYX_A11Y_PRIVATE_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

# shellcheck source-path=SCRIPTDIR source=x11_session.sh
source "$here/x11_session.sh"

[ -x "$ostryx" ] || x11_fail "no launcher executable at $ostryx"
ostryx=$(cd "$(dirname "$ostryx")" && pwd -P)/$(basename "$ostryx")
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || x11_fail "$bus_launcher is missing (package at-spi2-core)"
x11_require dbus-send
# pyatspi comes from Debian's package, so it is the system's interpreter that has it.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || x11_fail "$python cannot import pyatspi (package python3-pyatspi)"

work=$(mktemp -d "${TMPDIR:-/tmp}/ostryx-a11y.XXXXXX")
X11_SERVER_PID=
X11_LAUNCHER_PID=
bus_launcher_pid=

cleanup() {
  local status=$?
  set +e
  trap '' PIPE
  x11_stop "$X11_LAUNCHER_PID" "$bus_launcher_pid" "$X11_SERVER_PID"
  if [ "$status" -ne 0 ]; then
    echo "--- launcher output:" >&2
    cat "$work/ostryx.log" >&2 2>/dev/null
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

a11y_bus_running() {
  kill -0 "$bus_launcher_pid" 2>/dev/null || x11_fail "at-spi-bus-launcher ended at start"
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

x11_isolate_home "$work"
x11_start_server "$work" 1280x1024x24

# The accessibility bus, on which Qt publishes the window's tree and the reader below looks for it.
"$bus_launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
bus_launcher_pid=$!
x11_wait_for "the accessibility bus" a11y_bus_running

# Qt publishes its tree only when a screen reader is known to run, unless told to always do so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x11_start_launcher "$ostryx" "$work"

# The reader waits for the window itself; timeout only ends it should a bus call hang.
timeout $((X11_WAIT_SECONDS * 2)) "$python" "$here/accessibility_tree.py" --timeout "$X11_WAIT_SECONDS" ||
  x11_fail "the window's accessibility tree is not as a screen reader needs it (see above)"
kill -0 "$X11_LAUNCHER_PID" 2>/dev/null || x11_fail "the launcher ended while its tree was read"
echo "PASS: every control of the window is found by name and role over AT-SPI"
