#!/usr/bin/env bash
# web_asyncify_cost.sh [BUILD_WEB [BUILD]]: what ASYNCIFY costs the browser build. Links the
# headless runner twice as the browser build links kestrel-node.js (BUILD_WEB, default
# build-web), with and without -sASYNCIFY, and prints each wasm's size (and gzipped) and the
# time of three flights of mission 01 under node, one core each; for the flights the data set
# and the script are packed in (ASYNCIFY's fsync fails on node's own file system). Needs
# `scripts/build-web.sh` first.
set -euo pipefail
web=$(cd "${1:-build-web}" && pwd)
data=$(cd "${2:-build}/Data" && pwd)
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build's own link line of the runner, without its real file system.
link=$(ninja -C "$web" -t commands kestrel-node.js | tail -n1 | sed 's/^: && //; s/ && :$//; s/ -sNODERAWFS=1//')
[[ $link == *em++* ]] || { echo "no link line for kestrel-node.js in $web"; exit 1; }
cd "$web"
for variant in plain asyncify; do
  extra=""
  [ $variant = asyncify ] && extra="-sASYNCIFY=1 -sASYNCIFY_IMPORTS=['kestrel_page_wait_frame','kestrel_page_message_box']"
  eval "${link/-o kestrel-node.js/-o $work/$variant-code.js} $extra"
  eval "${link/-o kestrel-node.js/-o $work/$variant.js} $extra --embed-file '$data@/w/Data'" \
    "--exclude-file '$data/.complete' --embed-file '$web/tests/missions/mission_01.kst@/w/m.kst'"
  echo "$variant: wasm $(stat -c %s "$work/$variant-code.wasm") bytes, gzip -9 $(gzip -9c "$work/$variant-code.wasm" | wc -c)"
  for _ in 1 2 3; do
    /usr/bin/time -f "$variant: mission 01 flown whole in %e s (%U s user)" taskset -c 1 \
      node "$work/$variant.js" --headless --root /w --tick-ms 41 --script /w/m.kst 2>&1 | grep '^[a-z]*: mission'
  done
done
