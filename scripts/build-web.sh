#!/usr/bin/env bash
# Builds the browser version with emscripten into build-web/ and puts the page together in
# dist/web/: index.html, kestrel.js, kestrel.wasm, kestrel.data (the data set), the web app's
# manifest, icons and favicon, the service worker that keeps them for playing offline and,
# when the music renderer is there, music/; beside every file its .gz (and .br where brotli is
# installed). Installs what is missing on Debian 12. The data set comes from the Linux build
# (build/, made when missing). Prints the size of each file, raw and compressed.
#   KESTREL_WEB_TESTS=1   also runs the tests: the scenario scripts under node (ctest) and
#                         the page in headless Chromium (tests/web/page_checks.py,
#                         sound_files_checks.py, storage_checks.py; firefox_check.py where
#                         firefox-esr is installed)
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

rm -rf "$DIST" && mkdir -p "$DIST/icons"
cp src/platform/web/index.html src/platform/web/kestrel.webmanifest "$BUILD_DIR/kestrel.js" "$BUILD_DIR/kestrel.wasm" \
  "$BUILD_DIR/kestrel.data" "$DIST/"
# The icons the data generator drew: the manifest's, and favicon.ico.
for size in 64 128 256; do cp "$HOST_BUILD/icons/${size}x${size}/apps/kestrel.png" "$DIST/icons/kestrel-$size.png"; done
python3 cmake/make_ico.py "$DIST/favicon.ico" "$HOST_BUILD"/icons/{16x16,32x32,48x48}/apps/kestrel.png
if [ -x scripts/render-web-music.sh ]; then
  cmake --build "$HOST_BUILD" -j "$JOBS" --target dataset kestrel_midi_length
  scripts/render-web-music.sh "$HOST_BUILD" "$DIST/music"
fi
# The service worker, with this build's files and their hash: a new build is a new worker.
files=$(cd "$DIST" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
build_hash=$(cd "$DIST" && printf '%s\n' "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(printf '%s\n' "$files" | sed "s/.*/'&'/" | paste -sd, -)
sed -e "s|@KESTREL_BUILD@|$build_hash|" -e "s|@KESTREL_FILES@|$list|" src/platform/web/kestrel-sw.js > "$DIST/kestrel-sw.js"
# Every file also compressed beside it, for servers that send a .gz (or .br) when the browser
# takes one: gzip always, brotli where Debian's brotli is installed.
(cd "$DIST" && find . -type f ! -name '*.gz' ! -name '*.br' -print0 | xargs -0 gzip -9 -k -n -f)
if command -v brotli > /dev/null; then
  (cd "$DIST" && find . -type f ! -name '*.gz' ! -name '*.br' -print0 | xargs -0 brotli -q 11 -k -f)
fi

if [ "${KESTREL_WEB_TESTS:-0}" != 0 ]; then
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
  python3 tests/web/page_checks.py --page "$DIST" --linux "$HOST_BUILD/kestrel" --data "$host_data"
  python3 tests/web/sound_files_checks.py --page "$DIST"
  python3 tests/web/storage_checks.py --page "$DIST"
  # The title in a second browser, where Debian's firefox-esr is installed (a notice where not).
  python3 tests/web/firefox_check.py --page "$DIST" --linux "$HOST_BUILD/kestrel" --data "$host_data"
fi

# Each file's size, raw and compressed, and the whole download (the raw files; the compressed
# ones are what a server that sends them saves).
sizes() { find "$DIST" -type f "$@" -printf '%s\n' | awk '{ sum += $1 } END { print sum + 0 }'; }
size_of() { [ -f "$1" ] && stat -c %s "$1" || echo -; }
printf 'raw\tgzip\tbrotli\tfile\n'
(cd "$DIST" && find . -type f ! -name '*.gz' ! -name '*.br' | sed 's|^\./||' | LC_ALL=C sort) | while read -r f; do
  printf '%s\t%s\t%s\t%s\n' "$(size_of "$DIST/$f")" "$(size_of "$DIST/$f.gz")" "$(size_of "$DIST/$f.br")" "$f"
done
total=$(sizes ! -name '*.gz' ! -name '*.br')
echo "$DIST: $total bytes to download, $(sizes -name '*.gz') gzipped$(command -v brotli > /dev/null &&
  echo ", $(sizes -name '*.br') with brotli")"
[ "$total" -lt 16000000 ] || { echo "the download is over 16 MB"; exit 1; }
