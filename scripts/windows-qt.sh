#!/usr/bin/env bash
# Prints the folder of Qt for Windows (mingw-w64, x86_64) to build against, getting it first when needed, from,
# in this order: $OSTRYX_QT_WINDOWS; the unpacked copy in the cache; the archive in ../shared/toolchains
# (unpacked into the cache); else a build from Debian's source package into the cache. Nothing else is downloaded.
# Progress goes to standard error, so that standard output holds only the folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
version=6.4.2
name=qt-$version-mingw-x86_64
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ostryx
unpacked=$cache/$name
archive=$top/../shared/toolchains/$name.tar.xz

# A copy without Qt Network, the Schannel TLS backend or the JPEG plugin (an older archive's) is not usable: the
# cached one is then replaced.
usable() {
  local f
  for f in lib/cmake/Qt6/Qt6Config.cmake bin/Qt6Widgets.dll bin/Qt6Network.dll plugins/tls/qschannelbackend.dll \
    plugins/imageformats/qjpeg.dll; do
    [ -f "$1/$f" ] || return 1
  done
}

if [ -n "${OSTRYX_QT_WINDOWS:-}" ]; then
  usable "$OSTRYX_QT_WINDOWS" || { echo "OSTRYX_QT_WINDOWS=$OSTRYX_QT_WINDOWS holds no Qt for Windows" >&2; exit 1; }
  echo "$OSTRYX_QT_WINDOWS"
  exit 0
fi
if ! usable "$unpacked"; then
  if [ -f "$archive" ]; then
    echo "Unpacking $archive into $cache" >&2
    mkdir -p "$cache"
    rm -rf "$unpacked.part"
    mkdir "$unpacked.part"
    tar -xJf "$archive" -C "$unpacked.part"
    rm -rf "$unpacked"
    mv "$unpacked.part/$name" "$unpacked"
    rm -rf "$unpacked.part"
  else
    "$top/scripts/build-qt-windows.sh" "$unpacked" >&2
  fi
fi
usable "$unpacked" || { echo "No usable Qt for Windows in $unpacked" >&2; exit 1; }
echo "$unpacked"
