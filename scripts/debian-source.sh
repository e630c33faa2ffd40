#!/usr/bin/env bash
# Downloads Debian source packages (`apt-get source --download-only`) into the folder given first, through a
# private apt setup there with deb-src lines for the mirrors this machine already uses: the system's apt setup is
# not changed, and nothing but Debian's own archive is asked.
# Usage: debian-source.sh FOLDER PACKAGE...
set -euo pipefail
usage="usage: debian-source.sh FOLDER PACKAGE..."
folder=${1:?$usage}
shift
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" dpkg-dev

apt_dir=$folder/apt
rm -rf "$apt_dir"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -nE 's/^deb (.*)$/deb-src \1/p' "$f" >>"$apt_dir/sources.list"
done
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_options[@]}" -qq update
cd "$folder"
apt-get "${apt_options[@]}" source --download-only "$@" && exit 0

# Some mirrors carry the security archive's packages but not its sources: then the release's own version.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
echo "Taking the sources of the $release release instead" >&2
apt-get "${apt_options[@]}" source --download-only "${@/%//$release}"
