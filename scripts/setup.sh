#!/usr/bin/env bash
# setup.sh [TARGET...]: installs what is needed on Debian 12, then configures and builds into
# build/: with named targets (scripts/play.sh asks for the program and the data set) only what
# building and playing the game needs, and those targets; without, everything the tests need
# too, and everything (program, data set, tests, benchmarks). Safe to run again: it only
# does what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# What building the program and its data set needs, and what playing it needs (the soundfont).
PLAY_PACKAGES=(build-essential cmake ninja-build pkg-config
               libsdl2-dev libsdl2-mixer-dev zlib1g-dev libpng-dev libfreetype-dev fonts-dejavu-core
               timgm6mb-soundfont)
# The tests, the benchmarks, the fuzz build and the checks of sound, windows and packages.
TEST_PACKAGES=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
               fluidsynth sox opus-tools xdotool x11-utils desktop-file-utils appstream dpkg-dev file lintian clang-format)

# Named targets (scripts/play.sh's) need only what playing needs.
if [ $# -gt 0 ]; then
  scripts/install_missing.sh "${PLAY_PACKAGES[@]}"
else
  scripts/install_missing.sh "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
fi

BUILD_DIR=${KESTREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${KESTREL_BUILD_TYPE:-Release} ${KESTREL_CMAKE_ARGS:-}
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" "${targets[@]}"
