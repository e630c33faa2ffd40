#!/usr/bin/env bash
# The Windows packages as a player meets them, under Wine in a new prefix of their own:
# - the portable zip holds the program, the DLLs it needs (with the TLS backend for HTTPS and the JPEG plugin), the
#   German and French translations, the licence and its portable marker, nothing more, and every DLL that anything
#   in it imports is in the zip or in Windows itself;
# - the installer installs silently under Program Files with a Start-menu entry and an Add/Remove Programs entry
#   that carries the version, the install folder and the installed size, and makes .dem and .bsp files open with
#   the program;
# - the installed program, with the real windows platform plugin on an X server and driven by the keyboard alone,
#   scans a Quake folder, runs an engine (the test engine) in it, takes the keyboard back when the engine ends,
#   saves its settings in the local application-data folder and ends on Alt+X;
# - the uninstaller removes it silently, with its file types and its vendor's registry key, but leaves an extension
#   that another program has taken since.
# Usage: package_test.sh BUILD_DIR TEST_ENGINE_EXE [SCREENSHOT.png]
set -euo pipefail
# The program speaks the system's language (LANGUAGE first); the keys pressed here are those of its English window.
export LC_ALL=C.UTF-8 LANGUAGE=

build=$(cd "${1:?usage: package_test.sh BUILD_DIR TEST_ENGINE_EXE [SCREENSHOT.png]}" && pwd)
test_engine=${2:?usage: package_test.sh BUILD_DIR TEST_ENGINE_EXE [SCREENSHOT.png]}
screenshot=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/x11_session.sh
source "$here/../e2e/x11_session.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/quake_tree.sh
source "$here/../e2e/quake_tree.sh"
x11_require wine wineserver unzip x86_64-w64-mingw32-objdump Xvfb xauth xdotool

zip=$(ls "$build"/ostryx-*-windows-x86_64.zip)
installer=$(ls "$build"/ostryx-*-windows-x86_64.exe)
version=${zip##*/ostryx-}
version=${version%%-windows-x86_64.zip}
step() { printf '[windows packages] %s\n' "$*"; }

# --- A new Wine prefix that knows nothing of the build: no DLL path, no plugin path.

work=$build/package-test
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix
unset WINEPATH WINEQT_QPA_PLATFORM
# shellcheck source-path=SCRIPTDIR source=../../scripts/wine-prefix.sh
source "$here/../../scripts/wine-prefix.sh"
X11_SERVER_PID=
X11_LAUNCHER_PID=
cleanup() {
  local status=$?
  set +e
  trap '' PIPE
  x11_stop "$X11_LAUNCHER_PID"
  wineserver -k 2>/dev/null
  x11_stop "$X11_SERVER_PID"
  if [ "$status" -ne 0 ]; then
    echo "--- launcher output:" >&2
    cat "$work/ostryx.log" >&2 2>/dev/null
  fi
  exit "$status"
}
trap cleanup EXIT
# The X server first: Wine's desktop process, started with the prefix, stays with the display it found.
x11_start_server "$work" 1280x1024x24
step "making a new Wine prefix"
wine_prefix_up
drive_c=$WINEPREFIX/drive_c
system32=$drive_c/windows/system32
local_app_data=$drive_c/users/$(id -un)/AppData/Local
[ -d "$local_app_data" ] || x11_fail "the new prefix has no local application-data folder at $local_app_data"

# --- The portable zip.

step "checking $(basename "$zip")"
unzip -q "$zip" -d "$work/zip"
portable=$(ls -d "$work/zip"/*/)
expected_files=".portable
LICENSE.txt
Qt6Core.dll
Qt6Gui.dll
Qt6Network.dll
Qt6Widgets.dll
imageformats/qjpeg.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
ostryx.exe
platforms/qwindows.dll
styles/qwindowsvistastyle.dll
tls/qschannelbackend.dll
translations/ostryx_de.qm
translations/ostryx_fr.qm
translations/qtbase_de.qm
translations/qtbase_fr.qm"
actual_files=$(cd "$portable" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual_files" = "$expected_files" ] || x11_fail "the zip holds other files:
$actual_files"
cmp -s "$portable/LICENSE.txt" "$here/../../LICENSE" || x11_fail "the zip's LICENSE.txt is not the project's licence"

# in_folder NAME FOLDER: a file of that name, letter case ignored, lies in the folder.
in_folder() { [ -n "$(find "$2" -maxdepth 1 -iname "$1" -print -quit)" ]; }
# api-ms-win-* names are API sets: the Windows loader maps them to its own DLLs, no such file exists.
api_set() { [[ ${1,,} == api-ms-win-* ]]; }
while IFS= read -r binary; do
  while IFS= read -r dll; do
    in_folder "$dll" "$portable" || in_folder "$dll" "$system32" || api_set "$dll" ||
      x11_fail "$(basename "$binary") imports $dll, which is neither in the zip nor part of Windows"
  done < <(x86_64-w64-mingw32-objdump -p "$binary" | awk '/DLL Name:/ {print $3}')
done < <(find "$portable" -type f \( -name '*.exe' -o -name '*.dll' \))

# --- The installer.

step "installing $(basename "$installer") silently"
wine "$installer" /S </dev/null
install_dir=$drive_c/Program\ Files/Ostryx
installed_files=$(cd "$install_dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected_installed=$(printf '%s\n' "$expected_files" Uninstall.exe | grep -vx '\.portable' | LC_ALL=C sort)
[ "$installed_files" = "$expected_installed" ] || x11_fail "the installer put other files in place:
$installed_files"
start_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ostryx
[ -f "$start_menu/Ostryx.lnk" ] || x11_fail "no Start-menu entry for Ostryx"
# registry_default KEY: the key's default value; nothing when the key or the value is missing.
registry_default() {
  wine reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_SZ *//p'
}
# registry_value KEY NAME TYPE: the named value of that type; nothing when the key or the value is missing.
registry_value() {
  wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *$3 *//p"
}
# registry_has KEY [VALUE_NAME]: the key exists, and holds the named value when one is given.
registry_has() {
  if [ $# -eq 2 ]; then
    wine reg query "$1" /v "$2" </dev/null >/dev/null 2>&1
  else
    wine reg query "$1" </dev/null >/dev/null 2>&1
  fi
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostryx'
[ "$(registry_value "$uninstall_key" DisplayVersion REG_SZ)" = "$version" ] ||
  x11_fail "Add/Remove Programs does not show version $version"
install_location=$(registry_value "$uninstall_key" InstallLocation REG_SZ)
[ "$install_location" = 'C:\Program Files\Ostryx' ] ||
  x11_fail "Add/Remove Programs gives the install folder as '$install_location'"
# The size of the installed files in KiB, a DWORD.
estimated_size=$(registry_value "$uninstall_key" EstimatedSize REG_DWORD)
[[ $estimated_size =~ ^0x[0-9a-f]+$ ]] || x11_fail "Add/Remove Programs has no size as a DWORD but '$estimated_size'"
installed_kib=$(find "$install_dir" -type f -printf '%s\n' | awk '{ bytes += $1 } END { printf "%d", bytes / 1024 }')
((estimated_size > 0 && estimated_size >= installed_kib && estimated_size <= installed_kib + 1)) ||
  x11_fail "Add/Remove Programs gives the size as $((estimated_size)) KiB, the files take $installed_kib KiB"
# CPack's template keeps the install folder under the vendor's key; the uninstaller must take both.
vendor_key='HKLM\Software\Ostryx developers'
registry_has "$vendor_key\Ostryx" || x11_fail "the installer wrote no $vendor_key\Ostryx"

# The installer installs for all users, so the file types are the machine's.
classes="HKLM\\Software\\Classes\\"
open_command='"C:\Program Files\Ostryx\ostryx.exe" "%1"'
for file_type in .dem=Ostryx.Demo .bsp=Ostryx.Map; do
  extension=${file_type%%=*}
  prog_id=${file_type#*=}
  [ "$(registry_default "$classes$extension")" = "$prog_id" ] ||
    x11_fail "$extension files do not open with $prog_id but with '$(registry_default "$classes$extension")'"
  registry_has "$classes$extension\OpenWithProgids" "$prog_id" || x11_fail "$extension does not offer $prog_id"
  actual_command=$(registry_default "$classes$prog_id\shell\open\command")
  [ "$actual_command" = "$open_command" ] || x11_fail "$prog_id opens with '$actual_command'"
done

# --- The installed program, as a player uses it.

quake=$drive_c/Quake
write_standard_quake "$quake"
mkdir -p "$drive_c/Engines"
cp "$test_engine" "$drive_c/Engines/fakequake.exe"
settings=$local_app_data/Ostryx/ostryx.cfg
mkdir -p "$(dirname "$settings")"
printf '%s\r\n' '<?xml version="1.0" encoding="utf-8"?>' '<Configuration>' \
  '  <Game QuakeDirectory="C:\Quake" EngineExecutable="C:\Engines\fakequake.exe"/>' '</Configuration>' >"$settings"

step "running the installed program on the X server"
wine 'C:\Program Files\Ostryx\ostryx.exe' </dev/null >"$work/ostryx.log" 2>&1 &
X11_LAUNCHER_PID=$!
X11_WAIT_SECONDS=60 x11_find_launcher_window
xdotool windowfocus --sync "$X11_WINDOW"

press() {
  xdotool key --delay 100 "$@"
  sleep 0.3
}
press alt+g Down   # Games list: (all), (id1) selected, mymod
press alt+m Down   # Maps list of mymod: mymod selected, other

if [ -n "$screenshot" ]; then
  x11_require xwd convert
  sleep 1
  xwd -silent -id "$X11_WINDOW" >"$work/shot.xwd"
  convert "xwd:$work/shot.xwd" "png:$screenshot"
  step "saved the window as $screenshot"
fi

press Return       # Run
engine_done() { [ -s "$drive_c/Engines/fakequake.exe.cwd" ]; }
x11_wait_for "the engine to run" engine_done
sleep 1
press alt+x        # Exit: reaches the window only if it took the keyboard back when the engine ended
x11_wait_launcher_exit
[ "$X11_LAUNCHER_STATUS" -eq 0 ] || x11_fail "the launcher ended with exit code $X11_LAUNCHER_STATUS"

expected_command='"C:\Engines\fakequake.exe" -game mymod -width 1280 -height 1024 -bpp 32 +skill 1 +map other'
actual_command=$(cat "$drive_c/Engines/fakequake.exe.cmdline")
[ "$actual_command" = "$expected_command" ] || x11_fail "the engine was started with
  $actual_command
instead of
  $expected_command"
expected_arguments=$(printf '%s\n' -game mymod -width 1280 -height 1024 -bpp 32 +skill 1 +map other)
[ "$(cat "$drive_c/Engines/fakequake.exe.args")" = "$expected_arguments" ] ||
  x11_fail "the C runtime split the command line into other arguments: $(cat "$drive_c/Engines/fakequake.exe.args")"
[ "$(cat "$drive_c/Engines/fakequake.exe.cwd")" = 'C:\Quake' ] ||
  x11_fail "the engine ran in $(cat "$drive_c/Engines/fakequake.exe.cwd") instead of C:\\Quake"

expected_settings=$(printf '%s\r\n' '<?xml version="1.0" encoding="utf-8"?>' '<Configuration>' \
  '  <Game QuakeDirectory="C:\Quake" EngineExecutable="C:\Engines\fakequake.exe"/>' \
  '  <Expansions RogueChecked="False" HipnoticChecked="False"/>' \
  '  <Options Mode="(desktop)" Skill="2" Bpp32Checked="True" WindowChecked="False"/>' \
  '  <Misc Arguments=""/>' '  <LastRun Map="other" Game="mymod" RogueChecked="False" HipnoticChecked="False"/>' \
  '  <Engines>' '    <Engine Path="C:\Engines\fakequake.exe"/>' '  </Engines>' \
  '  <GameChoices>' '    <Game Name="mymod" Engine="C:\Engines\fakequake.exe" Arguments="" Expansion=""/>' \
  '  </GameChoices>' '</Configuration>'; printf x)
if [ "$(cat "$settings"; printf x)" != "$expected_settings" ]; then
  x11_fail "the settings file holds other bytes:
$(od -c "$settings" | head -40)"
fi

# --- The uninstaller.

# Another program takes .bsp files before the uninstall: they stay its own.
wine reg add "$classes.bsp" /ve /d Other.Map /f </dev/null >/dev/null 2>&1
step "uninstalling silently"
wine "$install_dir/Uninstall.exe" /S </dev/null
# The uninstaller copies itself away and works from there: wait for its result.
uninstalled() { [ ! -e "$install_dir/ostryx.exe" ] && [ ! -e "$start_menu/Ostryx.lnk" ]; }
X11_WAIT_SECONDS=60 x11_wait_for "the uninstaller to remove the program" uninstalled
! wine reg query "$uninstall_key" </dev/null >/dev/null 2>&1 || x11_fail "Add/Remove Programs still lists Ostryx"
! registry_has "$vendor_key" || x11_fail "the uninstaller left $vendor_key"
for key in Ostryx.Demo Ostryx.Map .dem .bsp\\OpenWithProgids; do
  ! registry_has "$classes$key" || x11_fail "the uninstaller left $classes$key"
done
[ "$(registry_default "$classes.bsp")" = Other.Map ] ||
  x11_fail "the uninstaller took .bsp files from the program that had them since"
step "all checks passed"
