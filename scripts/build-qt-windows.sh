#!/usr/bin/env bash
# Builds Qt's qtbase 6.4.2 for Windows (mingw-w64, x86_64, shared, Release, with Network and the JPEG plugin) from
# Debian's own source package and installs it into the folder given as the only argument. Takes most of an hour of
# two cores. Each finished step leaves a stamp beside the build, so a run that was cut off resumes where it stopped
# (ninja itself resumes the compilation). Only Debian's packages and Debian's source archive are fetched.
set -euo pipefail
prefix=${1:?usage: build-qt-windows.sh INSTALL-FOLDER}
top=$(cd "$(dirname "$0")/.." && pwd)
work=$prefix.build
source_dir=$work/qtbase-everywhere-src-6.4.2
jobs=${JOBS:-2}

step() { printf '[qt for windows] %s\n' "$*"; }
done_() { [ -f "$work/stamp-$1" ]; }
mark() { touch "$work/stamp-$1"; }
mkdir -p "$work"

"$top/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build

if ! done_ download; then
  step "fetching Debian's qt6-base source package"
  "$top/scripts/debian-source.sh" "$work/source" qt6-base
  mark download
fi

if ! done_ unpack; then
  step "unpacking the sources"
  rm -rf "$source_dir"
  tar -xJf "$work"/source/qt6-base_6.4.2*.orig.tar.xz -C "$work"
  mark unpack
fi

# Tablet events are off because the source package leaves out the wintab headers; OpenGL is off at its input
# (FEATURE_opengl alone leaves dynamic GL on, which the windows plugin then fails to compile); direct2d stays on,
# which the windows plugin's link needs. Network uses Windows' own TLS (Schannel), and JPEG is Qt's bundled libjpeg,
# as are the other third-party libraries, so the DLLs need nothing beyond Windows.
features=(-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_schannel=ON -DFEATURE_openssl=OFF -DFEATURE_libproxy=OFF
  -DFEATURE_gssapi=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF)

# The configure stamp holds the features it was made with: a build made with others is configured and built anew.
if [ "$(cat "$work/stamp-configure" 2>/dev/null)" != "${features[*]}" ]; then
  step "configuring (Debian's Qt 6.4.2 supplies the host tools)"
  "$top/scripts/install-deps.sh" qt6-base-dev qt6-base-dev-tools
  rm -rf "$work/build" "$work/stamp-install"
  cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64-posix.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "${features[@]}"
  printf '%s' "${features[*]}" >"$work/stamp-configure"
fi

if ! done_ install; then
  step "compiling with $jobs jobs (ninja resumes a cut-off build)"
  ninja -C "$work/build" -j"$jobs"
  step "installing into $prefix"
  ninja -C "$work/build" install
  mark install
fi
step "done: $prefix"
