#!/usr/bin/env bash
# The layer libraries on a small made-up tree: two layers built with the game's own CMake
# function. A call from the lower layer into the higher one must fail the build at the lower
# layer's link check; the same tree without that call must build.
# check_layer_links_test.sh LAYERS_CMAKE CMAKE_GENERATOR C++_COMPILER
set -euo pipefail
layers="$1" generator="$2" compiler="$3"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/low" "$tree/src/high"
cat >"$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(LayerLinks LANGUAGES CXX)
set(KESTREL_SRC_DIR \${CMAKE_SOURCE_DIR}/src)
include($layers)
kestrel_add_layer(low)
kestrel_add_layer(high BELOW low)
CMAKE
printf 'int Low() { return 1; }\n' >"$tree/src/low/low.cpp"
printf 'int Low();\nint High() { return Low() + 1; }\n' >"$tree/src/high/high.cpp"

build() {  # the tree's build folder; prints what the build said
  rm -rf "$tree/build"
  cmake -S "$tree" -B "$tree/build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null &&
    cmake --build "$tree/build" 2>&1
}

build >/dev/null || { echo "a tree whose calls run only downwards did not build"; exit 1; }

printf 'int High();\nint Low() { return 1; }\nint Upward() { return High(); }\n' >"$tree/src/low/low.cpp"
if out=$(build); then
  echo "a call from the lower layer into the higher one linked"
  exit 1
fi
grep -q "kestrel_low_link_check" <<<"$out" || { echo "the build failed, but not at the lower layer's link check:"; echo "$out"; exit 1; }
grep -qi "undefined reference.*High" <<<"$out" || { echo "expected an undefined reference to High in:"; echo "$out"; exit 1; }
echo "the layer libraries link downwards and refuse an upward call"
