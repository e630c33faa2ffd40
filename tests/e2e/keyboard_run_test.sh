#!/usr/bin/env bash
# The built launcher on a real X server, driven by the keyboard alone: it starts from a settings file that names a
# Quake folder and an engine, the user picks a mod and one of its maps, runs the engine and exits. Checks what the
# engine received, where it ran, how the launcher ended and what the settings file holds afterwards.
# Usage: keyboard_run_test.sh PATH_TO_OSTRYX
set -euo pipefail

ostryx=${1:?usage: keyboard_run_test.sh PATH_TO_OSTRYX}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x11_session.sh
source "$here/x11_session.sh"
# shellcheck source-path=SCRIPTDIR source=quake_tree.sh
source "$here/quake_tree.sh"

[ -x "$ostryx" ] || x11_fail "no launcher executable at $ostryx"
x11_require Xvfb xauth xdotool
ostryx=$(cd "$(dirname "$ostryx")" && pwd -P)/$(basename "$ostryx")

screen_width=1280
screen_height=1024
# The physical path: the engine's pwd reports that, whatever links lead to the temporary folder.
work=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/ostryx-e2e.XXXXXX")" && pwd -P)
X11_SERVER_PID=
X11_LAUNCHER_PID=

show_diagnostics() {
  echo "--- launcher output:" >&2
  cat "$work/ostryx.log" >&2 2>/dev/null || true
  echo "--- settings file:" >&2
  cat "$settings" >&2 2>/dev/null || true
  echo "--- arguments the engine received:" >&2
  cat "$work/engine.args" >&2 2>/dev/null || echo "(the engine did not run)" >&2
}

cleanup() {
  local status=$?
  # Nothing may stop the cleaning up, not even a reader of the output that has gone away.
  set +e
  trap '' PIPE
  x11_stop "$X11_LAUNCHER_PID" "$X11_SERVER_PID"
  [ "$status" -eq 0 ] || show_diagnostics
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# --- A Quake folder: id1 with its maps in a pak archive, and a mod with loose maps.

quake=$work/quake
write_standard_quake "$quake"

# --- A fake engine outside the Quake folder: records its arguments and working directory, then its process id,
# last, as the sign that it is done.

engine=$work/bin/fakequake
mkdir -p "$work/bin"
cat >"$engine" <<EOF
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument"; done > '$work/engine.args'
pwd > '$work/engine.cwd'
echo \$\$ > '$work/engine.pid.tmp'
mv '$work/engine.pid.tmp' '$work/engine.pid'
EOF
chmod +x "$engine"

# --- The settings file of an earlier run, naming the folder and the engine.

x11_isolate_home "$work"
settings=$X11_CONFIG_HOME/Ostryx/ostryx.cfg
mkdir -p "$(dirname "$settings")"
printf '%s\r\n' '<?xml version="1.0" encoding="utf-8"?>' '<Configuration>' \
  "  <Game QuakeDirectory=\"$quake\" EngineExecutable=\"$engine\"/>" '</Configuration>' >"$settings"

# --- The run.

x11_start_server "$work" "${screen_width}x${screen_height}x24"
x11_start_launcher "$ostryx" "$work"
x11_find_launcher_window

# Without a window manager nobody gives the new window the keyboard: take it explicitly and wait until the server
# reports it. Key events queue behind the focus change, so the launcher sees them in an active window.
xdotool windowfocus --sync "$X11_WINDOW"

press() {
  xdotool key "$@"
}

press alt+g       # Games list: (all), (id1) selected, mymod
press Down
press alt+m       # Maps list of mymod: mymod selected, other
press Down
press Return      # Run

engine_done() { [ -s "$work/engine.pid" ]; }
x11_wait_for "the engine to run" engine_done
# The launcher takes no input until it has reaped the engine.
engine_pid=$(cat "$work/engine.pid")
engine_reaped() { ! kill -0 "$engine_pid" 2>/dev/null; }
x11_wait_for "the launcher to collect the engine" engine_reaped

press alt+x       # Exit
x11_wait_launcher_exit
[ "$X11_LAUNCHER_STATUS" -eq 0 ] || x11_fail "the launcher ended with exit code $X11_LAUNCHER_STATUS"

# --- What the engine got.

expected_arguments=$(printf '%s\n' -game mymod -width "$screen_width" -height "$screen_height" -bpp 32 \
  +skill 1 +map other)
actual_arguments=$(cat "$work/engine.args")
if [ "$actual_arguments" != "$expected_arguments" ]; then
  x11_fail "the engine got other arguments; expected (one per line):
$expected_arguments"
fi
actual_directory=$(cat "$work/engine.cwd")
[ "$actual_directory" = "$quake" ] ||
  x11_fail "the engine ran in '$actual_directory' instead of the Quake folder '$quake'"

# --- The settings the launcher wrote: all its keys now, the folder and engine unchanged.

grep -qF "QuakeDirectory=\"$quake\"" "$settings" || x11_fail "the settings file lost the Quake folder"
grep -qF "EngineExecutable=\"$engine\"" "$settings" || x11_fail "the settings file lost the engine"
grep -qF '<Options ' "$settings" || x11_fail "the launcher did not write its settings"

echo "PASS: the engine ran with the chosen mod and map, and the launcher exited cleanly"
