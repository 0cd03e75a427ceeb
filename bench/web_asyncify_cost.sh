#!/usr/bin/env bash
# web_asyncify_cost.sh [BUILD_WEB [BUILD]]: what ASYNCIFY costs the browser build. Links the
# headless runner twice from the browser build's objects (BUILD_WEB, default build-web), with
# and without -sASYNCIFY, the data set and mission 01's whole flight packed in (node's own file
# system would make ASYNCIFY's fsync fail), and prints each wasm's size (and gzipped) and the
# time of three flights, one core each. Needs `scripts/build-web.sh` first.
set -euo pipefail
web=$(cd "${1:-build-web}" && pwd)
data=$(cd "${2:-build}/Data" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for variant in plain asyncify; do
  extra=()
  [ $variant = asyncify ] && extra=(-sASYNCIFY=1 "-sASYNCIFY_IMPORTS=['kestrel_page_wait_frame','kestrel_page_message_box']")
  em++ -O2 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=1048576 -sENVIRONMENT=node \
    -sWASM_ASYNC_COMPILATION=0 --js-library "$here/src/platform/web/web_page.js" \
    "$web/CMakeFiles/kestrel_node.dir/src/app/main.cpp.o" "$web/libkestrel_core.a" "$web/src/base/libkestrel_base.a" \
    --embed-file "$data@/w/Data" --exclude-file "$data/.complete" \
    --embed-file "$web/tests/missions/mission_01.kst@/w/m.kst" "${extra[@]}" -o "$work/$variant.js"
  # The code alone: the same link without the packed files.
  em++ -O2 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=1048576 -sENVIRONMENT=node \
    -sWASM_ASYNC_COMPILATION=0 --js-library "$here/src/platform/web/web_page.js" \
    "$web/CMakeFiles/kestrel_node.dir/src/app/main.cpp.o" "$web/libkestrel_core.a" "$web/src/base/libkestrel_base.a" \
    "${extra[@]}" -o "$work/$variant-code.js"
  echo "$variant: wasm $(stat -c %s "$work/$variant-code.wasm") bytes, gzip -9 $(gzip -9c "$work/$variant-code.wasm" | wc -c)"
  for _ in 1 2 3; do
    /usr/bin/time -f "$variant: mission 01 flown whole in %e s (%U s user)" taskset -c 1 \
      node "$work/$variant.js" --headless --root /w --tick-ms 41 --script /w/m.kst 2>&1 | grep '^[a-z]*: mission'
  done
done
