#!/usr/bin/env bash
# record_demos.sh [BUILD_DIR]: records the demos of tests/demos again, each by running its
# driving script (tests/demos/drive/NAME.kst, with the arguments of its "#! args:" line) in a
# fresh copy of the build's data set with --record. Run it when a change in behaviour is meant,
# and look at what the new demos' end states say before committing them. A demo whose driving
# script fails is left as it was.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for drive in "$root"/tests/demos/drive/*.kst; do
  name=$(basename "$drive")
  work=$(mktemp -d)
  cp -r "$build/Data" "$work/Data"
  rm -f "$work/Data/.complete"
  args=$(sed -n 's/^#! args: //p' "$drive" | tr '\n' ' ')
  # shellcheck disable=SC2086
  if ! "$build/kestrel" --headless --root "$work" --script "$drive" --record "$work/$name" $args \
    2> "$work/stderr.txt"; then
    cat "$work/stderr.txt" >&2
    rm -rf "$work"
    echo "record_demos: $name: the driving script failed" >&2
    exit 1
  fi
  mv "$work/$name" "$root/tests/demos/$name"
  rm -rf "$work"
  echo "recorded tests/demos/$name ($(wc -l < "$root/tests/demos/$name") lines)"
done
