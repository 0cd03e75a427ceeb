#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 into build-windows/, runs its tests under wine
# (the window scripts on Xvfb), and packs dist/kestrel-<version>-windows-x64.zip: kestrel.exe,
# Data/ and README.txt, a portable folder. Installs what is missing on Debian 12. The data
# set comes from the Linux build (build/, made when missing): its bytes are the same on
# every platform. KESTREL_WINDOWS_TESTS=0 leaves the tests out.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64 xvfb xauth xdotool x11-utils zip
          python3)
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

version=$(sed -n 's/^project(Kestrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=kestrel-$version-windows-x64
stage=$BUILD_DIR/dist/$name
rm -rf "$stage" && mkdir -p "$stage" dist
cp "$BUILD_DIR/kestrel.exe" "$stage/"
cp -r "$host_data" "$stage/Data"
rm -f "$stage/Data/.complete"
# Notepad wants CR LF.
sed 's/$/\r/' > "$stage/README.txt" << TEXT
Kestrel $version for Windows (64-bit)

Start kestrel.exe. The game runs full screen; Alt+Enter switches to a window and back.
  kestrel.exe --windowed      start in a window
  kestrel.exe --scale N       show the picture N times as large
  kestrel.exe --help          every option

Keys: arrows steer, D or Shift fires, L docks at a planet, F1 to F3 use the specials,
Escape leaves a game screen, F12 ends the program.

This folder is the whole game: nothing is installed. The saved games
(Data\\SaveGame\\Game1.sav to Game7.sav) and the settings (Kestrel.cfg) are written
here, beside the program, so keep the folder somewhere you may write to (not in
Program Files). To move the game, move the folder.
TEXT
rm -f "dist/$name.zip"
(cd "$BUILD_DIR/dist" && zip -qr9 "../../dist/$name.zip" "$name")
echo "dist/$name.zip: $(stat -c %s "dist/$name.zip") bytes"
