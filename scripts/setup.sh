#!/usr/bin/env bash
# setup.sh [TARGET...]: installs what the game needs on Debian 12, then configures and builds
# it into build/: the named targets only (scripts/play.sh asks for the program and the data
# set), or everything (program, data set, tests, benchmarks). Safe to run again: it only
# does what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
          libsdl2-dev libsdl2-mixer-dev zlib1g-dev libpng-dev libfreetype-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
          timgm6mb-soundfont fluidsynth sox opus-tools xdotool
          desktop-file-utils appstream dpkg-dev file lintian clang-format)

scripts/install_missing.sh "${PACKAGES[@]}"

BUILD_DIR=${KESTREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${KESTREL_BUILD_TYPE:-Release} ${KESTREL_CMAKE_ARGS:-}
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" "${targets[@]}"
