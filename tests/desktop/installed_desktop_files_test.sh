#!/usr/bin/env bash
# The desktop files as `cmake --install` puts them in place, which is what the Debian package carries:
# - the desktop entry passes desktop-file-validate and names only file types that the installed types define;
# - the AppStream metadata lies where software centres look for it, passes appstreamcli's validation there, alone
#   and with the desktop entry it launches, and names the same file types as the entry and the program's version;
# - the shared MIME database, built as the system builds it when the package is installed (the shared types and
#   ours), tells demos and maps by name in any letter case, and maps without a known name by their first bytes.
# Usage: installed_desktop_files_test.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=${1:?usage: installed_desktop_files_test.sh CMAKE BUILD_DIR}
build=${2:?usage: installed_desktop_files_test.sh CMAKE BUILD_DIR}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli update-mime-database gio; do
  command -v "$tool" >/dev/null ||
    fail "$tool is not installed (make test installs desktop-file-utils, appstream, shared-mime-info and libglib2.0-bin)"
done
shared_types=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$shared_types" ] || fail "no $shared_types (shared-mime-info)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/usr" >/dev/null
share=$work/usr/share

# --- The desktop entry.

app_id=io.github.ostryx.Ostryx
entry=$share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry installed at share/applications/$app_id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses the entry:
$report"
[ -z "$report" ] || fail "desktop-file-validate has remarks on the entry:
$report"
grep -qx 'Exec=ostryx %f' "$entry" || fail "the entry's Exec line does not pass the opened file"

# --- The file types.

[ -f "$share/mime/packages/ostryx.xml" ] || fail "no file types installed at share/mime/packages/ostryx.xml"
cp "$shared_types" "$share/mime/packages/"
# The database is only the shared types and ours, for update-mime-database and for gio alike.
mkdir -p "$work/data-home"
export XDG_DATA_HOME=$work/data-home XDG_DATA_DIRS=$share GIO_USE_VFS=local
update-mime-database "$share/mime" 2>"$work/update.log" || fail "update-mime-database failed: $(cat "$work/update.log")"
[ ! -s "$work/update.log" ] || fail "update-mime-database has remarks on the types:
$(cat "$work/update.log")"

mime_types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d')
[ -n "$mime_types" ] || fail "the entry names no file types"
while IFS= read -r type; do
  grep -qx "$type" "$share/mime/types" || fail "the entry names $type, which the installed types do not define"
done <<<"$mime_types"

# --- The AppStream metadata.

metainfo=$share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata installed at share/metainfo/$app_id.metainfo.xml"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli refuses the installed metadata:
$report"
# The whole tree, as software centres read it: the desktop entry the metadata launches is installed too.
report=$(appstreamcli validate-tree --no-net "$work/usr" 2>&1) || fail "appstreamcli refuses the installed tree:
$report"
media_types=$(sed -n 's|^ *<mediatype>\(.*\)</mediatype> *$|\1|p' "$metainfo" | sort)
[ "$media_types" = "$(sort <<<"$mime_types")" ] || fail "the metadata provides the file types
$media_types
but the entry opens
$mime_types"
# The release is the version the installed program tells.
version=$("$work/usr/bin/ostryx" --version)
version=${version%%$'\n'*}
version=${version#ostryx }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata names no release $version"

# Files named and filled as players have them.
files=$work/files
mkdir -p "$files"
# make_file NAME HEADER: a file that begins with HEADER (its backslash escapes read as printf's %b reads them),
# then a BSP header's worth of zeros.
make_file() {
  {
    printf '%b' "$2"
    head -c 120 /dev/zero
  } >"$files/$1"
}
content_type() { gio info -a standard::content-type "$files/$1" | sed -n 's/^ *standard::content-type: //p'; }

# name | first bytes | what the type must be ("not T": anything but T)
while IFS='|' read -r name header expected; do
  make_file "$name" "$header"
  actual=$(content_type "$name")
  if [[ $expected == not\ * ]]; then
    [ "$actual" != "${expected#not }" ] || fail "$name (first bytes $header) is taken for ${expected#not }"
  else
    [ "$actual" = "$expected" ] || fail "$name (first bytes $header) is $actual, not $expected"
  fi
done <<'CASES'
demo1.dem|-1\n|application/x-quake-demo
DEMO2.DEM|3\n|application/x-quake-demo
Record.Dem||application/x-quake-demo
e1m1.bsp|\x1d\x00\x00\x00|application/x-quake-bsp
E1M2.BSP|BSP2|application/x-quake-bsp
empty.bsp||application/x-quake-bsp
e1m3|\x1d\x00\x00\x00|application/x-quake-bsp
ad_start|BSP2|application/x-quake-bsp
rmq_start|2PSB|application/x-quake-bsp
big_endian|\x00\x00\x00\x1d|not application/x-quake-bsp
half_life|\x1e\x00\x00\x00|not application/x-quake-bsp
CASES
echo "desktop files: all checks passed"
