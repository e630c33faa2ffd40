#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the project's own Wine prefix, with the Qt and mingw-w64
# runtime DLLs on its path. Used as CMake's cross-compiling emulator, so ctest and gtest's discovery run through it.
# A program still running after OSTRYX_WINE_TIMEOUT seconds (default 300) is ended, children included.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
qt=${OSTRYX_QT_WINDOWS:-$("$top/scripts/windows-qt.sh")}
export WINEPREFIX=${WINEPREFIX:-$top/build-windows/wineprefix}   # make test-windows names the build's own
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
# No Mono or Gecko installer dialogs when the prefix is created.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
# Wine shows the Unix root as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$mingw_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=$qt/plugins
# Wine's own services (started with the first program of a prefix) outlive that program and would keep its
# output open, so that ctest waits for them: start the server and the services here, away from the caller's output.
# The server stays 60 s after the last program, so a suite's programs share one.
server_socket() {
  printf '/tmp/.wine-%d/server-%x-%x/socket' "$(id -u)" "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")"
}
mkdir -p "$WINEPREFIX"
if [ ! -S "$(server_socket)" ]; then
  wineserver -p60 </dev/null >/dev/null 2>&1 || true
  wine wineboot --init </dev/null >/dev/null 2>&1 || true
fi
exec timeout -k 10 "${OSTRYX_WINE_TIMEOUT:-300}" wine "$@"
