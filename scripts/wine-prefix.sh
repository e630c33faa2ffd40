# shellcheck shell=bash
# Shared by scripts/wine-run.sh and the Windows package test (source it from bash): a Wine prefix ready for the
# launcher's programs.

export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs when the prefix is created.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# wine_prefix_up: makes $WINEPREFIX when it is new and starts its server and services when they are not running.
# Wine's services (started with the first program of a prefix) outlive that program and would keep its output
# open, so that a caller such as ctest waits for them: they start here, away from the caller's output. The server
# stays 60 s after the last program, so a suite's programs share one.
wine_prefix_up() {
  mkdir -p "$WINEPREFIX"
  local socket lock
  socket=$(printf '/tmp/.wine-%d/server-%x-%x/socket' "$(id -u)" "$(stat -c %d "$WINEPREFIX")" \
    "$(stat -c %i "$WINEPREFIX")")
  # One start makes the prefix while the others wait: a program started in a prefix that another wineboot is still
  # making finds classes such as the shell link unregistered (ctest -j starts many at once).
  exec {lock}>"$WINEPREFIX/.prefix-lock"
  flock "$lock"
  if [ ! -S "$socket" ]; then
    wineserver -p60 </dev/null >/dev/null 2>&1 || true
    wine wineboot --init </dev/null >/dev/null 2>&1 || true
  fi
  flock -u "$lock"
  exec {lock}>&-
  # Debian's Wine 8 does not find the fonts of its fonts-wine package where it looks. Without them the dialog font
  # falls back to one whose Windows metrics are far taller than its glyphs, and Qt's line edits then draw their
  # text above their visible area. Wine reads its Fonts folder at every start.
  local font
  for font in /usr/share/wine/fonts/*.ttf; do
    [ -e "$font" ] && ln -sf "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
  return 0
}
