#!/usr/bin/env bash
# Builds the browser version with emscripten into build-web/ and puts the page together in
# dist/web/: index.html, kestrel.js, kestrel.wasm, kestrel.data (the data set) and, when
# the music renderer is there, music/. Installs what is missing on Debian 12. The data set
# comes from the Linux build (build/, made when missing). Prints the size of the download.
#   KESTREL_WEB_TESTS=1   also runs the tests: the scenario scripts under node (ctest) and
#                         the page in headless Chromium (tests/web/page_checks.py,
#                         sound_files_checks.py, storage_checks.py)
# Serve the page with   python3 -m http.server -d dist/web 8000   and open http://127.0.0.1:8000/
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emscripten runs its tools on the system's node (nodejs >= 12: Debian's own or a
# newer one already installed); its optimizer needs Debian's acorn module, which it finds
# through NODE_PATH.
PACKAGES=(cmake ninja-build emscripten python3)
[ "${KESTREL_WEB_TESTS:-0}" = 0 ] || PACKAGES+=(chromium)
scripts/install_missing.sh "${PACKAGES[@]}"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

HOST_BUILD=${KESTREL_HOST_BUILD:-build}
BUILD_DIR=${KESTREL_WEB_BUILD_DIR:-build-web}
DIST=${KESTREL_WEB_DIST:-dist/web}
JOBS=${KESTREL_JOBS:-$(nproc)}
if [ ! -f "$HOST_BUILD/Data/.complete" ] || [ ! -x "$HOST_BUILD/kestrel" ]; then
  KESTREL_BUILD_DIR=$HOST_BUILD scripts/setup.sh
fi
host_data=$(cd "$HOST_BUILD/Data" && pwd)

# shellcheck disable=SC2086
emcmake cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTREL_HOST_DATA="$host_data" \
  ${KESTREL_WEB_CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j "$JOBS"

rm -rf "$DIST" && mkdir -p "$DIST"
cp src/platform/web/index.html "$BUILD_DIR/kestrel.js" "$BUILD_DIR/kestrel.wasm" "$BUILD_DIR/kestrel.data" "$DIST/"
if [ -x scripts/render-web-music.sh ]; then
  cmake --build "$HOST_BUILD" -j "$JOBS" --target dataset kestrel_midi_length
  scripts/render-web-music.sh "$HOST_BUILD" "$DIST/music"
fi

if [ "${KESTREL_WEB_TESTS:-0}" != 0 ]; then
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
  python3 tests/web/page_checks.py --page "$DIST" --linux "$HOST_BUILD/kestrel" --data "$host_data"
  python3 tests/web/sound_files_checks.py --page "$DIST"
  python3 tests/web/storage_checks.py --page "$DIST"
fi

total=$(find "$DIST" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
(cd "$DIST" && find . -type f -printf '%s\t%p\n' | sort -k2)
echo "$DIST: $total bytes to download"
[ "$total" -lt 16000000 ] || { echo "the download is over 16 MB"; exit 1; }
