# shellcheck shell=bash
# Shared by the end-to-end tests and the screenshot scripts (source it from bash): a private X server and a launcher
# that runs on it with its own empty home. Every wait is bounded so that a hang ends in a failure, not a stuck job.

# Seconds any single wait may take before it counts as a hang.
X11_WAIT_SECONDS=${X11_WAIT_SECONDS:-20}

x11_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# x11_wait_for DESCRIPTION COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails after the hang limit.
x11_wait_for() {
  local description=$1
  shift
  local tries=$((X11_WAIT_SECONDS * 10))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || x11_fail "timed out after ${X11_WAIT_SECONDS} s waiting for $description"
    sleep 0.1
  done
}

x11_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || x11_fail "$tool is not installed (make test installs the X test tools)"
  done
}

# x11_start_server WORK_DIR SCREEN: starts Xvfb (SCREEN like 1280x1024x24) on the first free display, reachable
# only with a fresh cookie kept in WORK_DIR. Sets DISPLAY, XAUTHORITY and X11_SERVER_PID.
x11_start_server() {
  local work=$1 screen=$2
  x11_require Xvfb xauth
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  export XAUTHORITY=$work/Xauthority
  : >"$XAUTHORITY"
  # The server takes every cookie of its file whatever display it is filed under; the number is not known yet.
  xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  # -noreset: the server would otherwise reset when its first client leaves (the accessibility bus launcher, which
  # only sets a property), and a launcher connecting during that reset is refused.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  X11_SERVER_PID=$!
  x11_wait_for "Xvfb to announce its display" x11_display_announced "$work/display"
  local number
  number=$(head -n 1 "$work/display")
  export DISPLAY=:$number
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
}

x11_display_announced() {
  kill -0 "$X11_SERVER_PID" 2>/dev/null || x11_fail "Xvfb ended at start: $(cat "${1%/*}/xvfb.log")"
  grep -q '^[0-9][0-9]*$' "$1" 2>/dev/null
}

# x11_isolate_home WORK_DIR: points HOME and the XDG folders into WORK_DIR, so the launcher reads and writes only
# there. Sets X11_CONFIG_HOME.
x11_isolate_home() {
  local work=$1
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # shellcheck disable=SC2034  # for the caller
  X11_CONFIG_HOME=$XDG_CONFIG_HOME
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

# x11_start_launcher OSTRYX WORK_DIR: starts the launcher in the background, its output going to
# WORK_DIR/ostryx.log. Sets X11_LAUNCHER_PID.
x11_start_launcher() {
  "$1" >"$2/ostryx.log" 2>&1 &
  X11_LAUNCHER_PID=$!
}

# x11_has_ended PID: true once the child has ended (gone, or a zombie waiting to be reaped).
x11_has_ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}

# x11_wait_launcher_exit: waits for the launcher to end and sets X11_LAUNCHER_STATUS to its exit code.
x11_wait_launcher_exit() {
  x11_wait_for "the launcher to end" x11_has_ended "$X11_LAUNCHER_PID"
  local status=0
  wait "$X11_LAUNCHER_PID" || status=$?
  X11_LAUNCHER_PID=
  # shellcheck disable=SC2034  # for the caller
  X11_LAUNCHER_STATUS=$status
}

# x11_find_launcher_window: waits until the launcher's window is mapped and sets X11_WINDOW to its id.
x11_find_launcher_window() {
  x11_require xdotool
  X11_WINDOW=$(timeout "$X11_WAIT_SECONDS" xdotool search --sync --onlyvisible --name '^Ostryx$' | head -n 1) || true
  [ -n "$X11_WINDOW" ] || x11_fail "no window titled Ostryx appeared within ${X11_WAIT_SECONDS} s"
}

# x11_choose_mod_and_map [LANGUAGE]: in the launcher's focused window, chooses the mod coldforge and its map
# cf_tower as a user does: each list by its access key, the entry by typing the start of its name. LANGUAGE names the
# translation the window shows (de, fr), whose access keys are taken; none for English.
x11_choose_mod_and_map() {
  local language=${1:-} games_key=g maps_key=m
  if [ -n "$language" ]; then
    games_key=$(x11_access_key "$language" '&amp;Games:')
    maps_key=$(x11_access_key "$language" '&amp;Maps:')
  fi
  xdotool key --delay 100 "alt+$games_key"
  xdotool type --delay 100 cold
  xdotool key --delay 100 "alt+$maps_key"
  xdotool type --delay 100 cf_t
}

# x11_access_key LANGUAGE SOURCE: the letter after the & in translations/ostryx_LANGUAGE.ts's translation of SOURCE
# (written as the file writes it), lowered.
x11_access_key() {
  local file key
  file="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/translations/ostryx_$1.ts"
  key=$(grep -A1 -F "<source>$2</source>" "$file" | sed -n 's/.*<translation>[^&]*&amp;\(.\).*/\1/p' | head -n 1)
  [ -n "$key" ] || x11_fail "no access key for $2 in $file"
  echo "$key" | tr '[:upper:]' '[:lower:]'
}

# x11_capture_painted WORK_DIR OUTPUT.png: saves the launcher's window as PNG once it is painted. Mapped is not yet
# painted: waits for a picture that has content and stays the same for a moment. Needs xwd and convert.
x11_capture_painted() {
  local work=$1 output=$2
  x11_wait_for "the window to be painted" x11_painted_and_settled "$work"
  convert "xwd:$work/shot.xwd" "png:$output"
}

x11_painted_and_settled() {
  local work=$1 colours
  xwd -silent -id "$X11_WINDOW" >"$work/shot.xwd"
  colours=$(convert "xwd:$work/shot.xwd" -format '%k' info:)
  if [ "$colours" -gt 8 ] && [ -f "$work/previous.xwd" ] && cmp -s "$work/shot.xwd" "$work/previous.xwd"; then
    return 0
  fi
  mv "$work/shot.xwd" "$work/previous.xwd"
  sleep 0.2
  return 1
}

# x11_stop PID...: ends the given processes (those still running) and reaps them; one that ignores the request
# is killed after the hang limit.
x11_stop() {
  local pid tries
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    tries=$((X11_WAIT_SECONDS * 10))
    until x11_has_ended "$pid" || [ "$tries" -le 0 ]; do
      sleep 0.1
      tries=$((tries - 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
