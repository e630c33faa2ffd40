#!/usr/bin/env bash
# The Debian package as `make package` builds it (cpack -G DEB, here into a folder of the test's own): it carries the
# desktop entry and the AppStream metadata under the application's id, where desktops and software centres look, and
# the licence in Debian's machine-readable copyright file.
# Usage: debian_package_test.sh CPACK BUILD_DIR
set -euo pipefail

cpack=${1:?usage: debian_package_test.sh CPACK BUILD_DIR}
build=${2:?usage: debian_package_test.sh CPACK BUILD_DIR}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (make test installs dpkg-dev)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack did not build the package:
$(cat "$work/cpack.log")"
deb=$(ls "$work"/ostryx_*.deb)

# The paths, as dpkg-deb lists them: ./usr/...
paths=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in /usr/share/applications/io.github.ostryx.Ostryx.desktop \
  /usr/share/metainfo/io.github.ostryx.Ostryx.metainfo.xml /usr/share/doc/ostryx/copyright; do
  grep -qx "\.$path" <<<"$paths" || fail "the package does not carry $path; it holds
$paths"
done
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/ostryx/copyright)
[ "${copyright%%$'\n'*}" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
  fail "the copyright file is not in Debian's machine-readable format:
$copyright"
echo "Debian package: all checks passed"
