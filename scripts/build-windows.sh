#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 into build-windows/, packs
# dist/kestrel-<version>-windows-x64.zip (kestrel.exe, Data/, README.txt and LICENSE.txt: a
# portable folder) and dist/kestrel-<version>-windows-x64-setup.exe (the same folder as an
# installer, made with NSIS from packaging/windows/kestrel.nsi), then runs the tests under wine
# (the window scripts on Xvfb, the installer in a wine prefix of its own). Installs what is
# missing on Debian 12. The data set comes from the Linux build (build/, made when missing):
# its bytes are the same on every platform. KESTREL_WINDOWS_TESTS=0 leaves the tests out.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64 xvfb xauth xdotool x11-utils zip
          nsis python3)
scripts/install_missing.sh "${PACKAGES[@]}"

HOST_BUILD=${KESTREL_HOST_BUILD:-build}
BUILD_DIR=${KESTREL_WINDOWS_BUILD_DIR:-build-windows}
JOBS=${KESTREL_JOBS:-$(nproc)}
# The Linux program and its data set: the tests compare the two programs.
if [ ! -f "$HOST_BUILD/Data/.complete" ] || [ ! -x "$HOST_BUILD/kestrel" ]; then
  KESTREL_BUILD_DIR=$HOST_BUILD scripts/setup.sh
fi
host_data=$(cd "$HOST_BUILD/Data" && pwd)

# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DKESTREL_HOST_DATA="$host_data" -DKESTREL_HOST_KESTREL="$(cd "$HOST_BUILD" && pwd)/kestrel" \
  ${KESTREL_WINDOWS_CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j "$JOBS"

version=$(sed -n 's/^project(Kestrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=kestrel-$version-windows-x64
stage=$BUILD_DIR/dist/$name
rm -rf "$stage" && mkdir -p "$stage" dist
# The player's copy without its debugging sections; the tests run the build's own.
x86_64-w64-mingw32-strip -o "$stage/kestrel.exe" "$BUILD_DIR/kestrel.exe"
cp -r "$host_data" "$stage/Data"
rm -f "$stage/Data/.complete"
# Notepad wants CR LF.
sed 's/$/\r/' LICENSE > "$stage/LICENSE.txt"
sed 's/$/\r/' > "$stage/README.txt" << TEXT
Kestrel $version for Windows (64-bit)

Start kestrel.exe. The game runs full screen; Alt+Enter switches to a window and back.
  kestrel.exe --windowed      start in a window
  kestrel.exe --scale N       show the picture N times as large
  kestrel.exe --help          every option (in a command prompt)

Keys: arrows steer, D or Shift fires, L docks at a planet, F1 to F3 use the specials,
P pauses, F11 saves a screenshot, Escape leaves a game screen, F12 ends the program.
The keys and the loudness are set in Controls.cfg.

From the zip, this folder is the whole game: nothing is installed. The saved games
(Data\\SaveGame\\Game1.sav to Game7.sav), the settings (Kestrel.cfg, Controls.cfg),
edited levels and screenshots are written here, beside the program, so keep the folder
somewhere you may write to (not in Program Files). To move the game, move the folder.

Set up by kestrel-$version-windows-x64-setup.exe, the game is in Program Files\\Kestrel
(installed for you alone: %LOCALAPPDATA%\\Programs\\Kestrel), with kestrel-installed.txt
beside kestrel.exe, and keeps your files in %APPDATA%\\Kestrel instead. Its uninstaller
(Settings, Apps) leaves them there.
TEXT
rm -f "dist/$name.zip"
(cd "$BUILD_DIR/dist" && zip -qr9 "../../dist/$name.zip" "$name")
echo "dist/$name.zip: $(stat -c %s "dist/$name.zip") bytes"
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DICON="$PWD/$BUILD_DIR/kestrel.ico" \
  -DOUTFILE="$PWD/dist/$name-setup.exe" packaging/windows/kestrel.nsi
echo "dist/$name-setup.exe: $(stat -c %s "dist/$name-setup.exe") bytes"

if [ "${KESTREL_WINDOWS_TESTS:-1}" != 0 ]; then
  # wine makes its prefix on the first start (a few seconds); the tests share it, and its
  # server stays up for the whole run instead of starting again for each batch of tests.
  export WINEPREFIX="$PWD/$BUILD_DIR/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"  # wine fills an empty prefix on its first start; its server needs the folder
  wineserver -w  # one left from an earlier run ends first
  wineserver -p
  DISPLAY='' wine "$BUILD_DIR/kestrel.exe" --version
  status=0
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" || status=$?
  wineserver -k || true
  unset WINEPREFIX
  [ "$status" -eq 0 ] || exit "$status"
fi
