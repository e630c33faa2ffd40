#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the project's own Wine prefix, with the Qt and mingw-w64
# runtime DLLs on its path. Used as CMake's cross-compiling emulator, so ctest and gtest's discovery run through it.
# A program still running after OSTRYX_WINE_TIMEOUT seconds (default 120, as ctest allows a test) is ended, children included.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
qt=${OSTRYX_QT_WINDOWS:-$("$top/scripts/windows-qt.sh")}
export WINEPREFIX=${WINEPREFIX:-$top/build-windows/wineprefix}   # make test-windows names the build's own
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
# Wine shows the Unix root as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$mingw_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
# Wine hands a program no QT_* variable of the Unix environment; WINEQT_X reaches it as QT_X.
[ -z "${QT_QPA_PLATFORM:-}" ] || export WINEQT_QPA_PLATFORM=$QT_QPA_PLATFORM
# shellcheck source-path=SCRIPTDIR source=wine-prefix.sh
source "$top/scripts/wine-prefix.sh"
wine_prefix_up
exec timeout -k 10 "${OSTRYX_WINE_TIMEOUT:-120}" wine "$@"
