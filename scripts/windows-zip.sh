#!/usr/bin/env bash
# Prints the folder of libzip for Windows (mingw-w64, x86_64: static libzip and zlib, so the program needs no
# further DLL) to build against, building it first when needed, from, in this order: $OSTRYX_ZIP_WINDOWS; the copy
# in the cache; else a build from Debian's zlib and libzip source packages into the cache (under a minute of two
# cores). A cached copy that lacks any of its files is built again.
# Progress goes to standard error, so that standard output holds only the folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
version=1.7.3
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ostryx
prefix=$cache/zip-$version-mingw-x86_64

usable() {
  local f
  for f in include/zlib.h include/zconf.h include/zip.h include/zipconf.h lib/libz.a lib/libzip.a \
    lib/cmake/libzip/libzip-config.cmake lib/cmake/libzip/libzip-targets.cmake \
    lib/cmake/libzip/libzip-targets-release.cmake; do
    [ -f "$1/$f" ] || return 1
  done
}

if [ -n "${OSTRYX_ZIP_WINDOWS:-}" ]; then
  usable "$OSTRYX_ZIP_WINDOWS" ||
    { echo "OSTRYX_ZIP_WINDOWS=$OSTRYX_ZIP_WINDOWS holds no libzip for Windows" >&2; exit 1; }
  echo "$OSTRYX_ZIP_WINDOWS"
  exit 0
fi
if usable "$prefix"; then
  echo "$prefix"
  exit 0
fi

exec 3>&1 1>&2
step() { printf '[libzip for windows] %s\n' "$*"; }
"$top/scripts/install-deps.sh" cmake g++-mingw-w64-x86-64-posix ninja-build
work=$(mktemp -d "${TMPDIR:-/tmp}/ostryx-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT
step "fetching Debian's zlib and libzip source packages"
"$top/scripts/debian-source.sh" "$work" zlib libzip
mkdir "$work/zlib" "$work/libzip"
tar -xf "$work"/zlib_*.orig.tar.* -C "$work/zlib" --strip-components=1
tar -xf "$work/libzip_$version.orig.tar.xz" -C "$work/libzip" --strip-components=1

# The static libzip needs zlib wherever it is used, but its config leaves zlib to the user (in comments that say
# so): it finds the zlib installed beside it instead.
config_in=$work/libzip/libzip-config.cmake.in
grep -qx '#find_dependency(ZLIB::ZLIB)' "$config_in" || { echo "libzip's config template has changed" >&2; exit 1; }
find_zlib=$(cat <<'CMAKE'
include(CMakeFindDependencyMacro)
if(NOT ZLIB_ROOT)
  set(ZLIB_ROOT "${PACKAGE_PREFIX_DIR}")
endif()
find_dependency(ZLIB)
CMAKE
)
FIND_ZLIB=$find_zlib awk '$0 == "#find_dependency(ZLIB::ZLIB)" { print ENVIRON["FIND_ZLIB"]; next }
  /^# only needed for static library/ || $0 == "#include(CMakeFindDependencyMacro)" { next } { print }' \
  "$config_in" >"$config_in.new"
mv "$config_in.new" "$config_in"

# Both are installed into a staging folder that is moved into place once complete, so the cache never holds half.
stage=$work/stage
staged=$stage$prefix
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64-posix.cmake" -DCMAKE_BUILD_TYPE=Release
       -DCMAKE_INSTALL_PREFIX="$prefix")
step "building zlib"
cmake "${cross[@]}" -S "$work/zlib" -B "$work/zlib-build"
# Only the static library: the DLL needs win32/, which Debian's source leaves out.
cmake --build "$work/zlib-build" -j"${JOBS:-2}" --target zlibstatic
install -D -m 644 -t "$staged/include" "$work/zlib/zlib.h" "$work/zlib-build/zconf.h"
install -D -m 644 "$work/zlib-build/libzlibstatic.a" "$staged/lib/libz.a"

step "building libzip $version with zlib alone"
cmake "${cross[@]}" -S "$work/libzip" -B "$work/libzip-build" -DCMAKE_PREFIX_PATH="$staged" \
  -DBUILD_SHARED_LIBS=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
  -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
cmake --build "$work/libzip-build" -j"${JOBS:-2}"
DESTDIR=$stage cmake --install "$work/libzip-build"

usable "$staged" || { echo "The build left no usable libzip in $staged" >&2; exit 1; }
mkdir -p "$cache"
rm -rf "$prefix"
mv "$staged" "$prefix"
step "done: $prefix"
echo "$prefix" >&3
