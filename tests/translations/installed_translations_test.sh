#!/usr/bin/env bash
# The program as `cmake --install` (and so the Debian package) puts it in place finds its translations from its own
# folder (../share/ostryx/translations) and speaks the language the environment asks for, English where none of
# its languages is asked for; --help needs no display, so it shows.
# Usage: installed_translations_test.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=${1:?usage: installed_translations_test.sh CMAKE BUILD_DIR}
build=${2:?usage: installed_translations_test.sh CMAKE BUILD_DIR}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/usr" >/dev/null
program=$work/usr/bin/ostryx
[ -x "$program" ] || fail "no program installed at bin/ostryx"

# first_line LANGUAGE LC_ALL: the first line of --help in that environment.
first_line() { LANGUAGE=$1 LC_ALL=$2 "$program" --help | head -n 1; }
expect() {
  local got
  got=$(first_line "$1" "$2")
  [ "$got" = "$3" ] || fail "LANGUAGE='$1' LC_ALL='$2': --help begins with '$got', not '$3'"
}
expect "" de_DE.UTF-8 "Aufruf: ostryx [FILE]"
# French puts a no-break space before the colon.
expect "" fr_FR.UTF-8 $'Usage\xc2\xa0: ostryx [FILE]'
expect "fr:de" C.UTF-8 $'Usage\xc2\xa0: ostryx [FILE]'
expect "en:de" de_DE.UTF-8 "Usage: ostryx [FILE]"
expect "" es_ES.UTF-8 "Usage: ostryx [FILE]"
expect "" C.UTF-8 "Usage: ostryx [FILE]"
echo "installed translations: German, French and English as asked"
