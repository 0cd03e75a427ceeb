#!/usr/bin/env bash
# check_record_bindings.sh KESTREL DATA DRIVE: records the driving script DRIVE in a fresh copy
# of the data set prepared by its "#! setup: CMD" lines (a Controls.cfg of its own), then
# replays the recording in another copy prepared the same way, recording it again: the replay
# must reach the recorded end and take in the same input, whatever the bindings did to the keys.
set -uo pipefail
kestrel=$1 data=$2 drive=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh() {
  rm -rf "${work:?}/$1"
  mkdir "$work/$1"
  cp -r "$data" "$work/$1/Data"
  rm -f "$work/$1/Data/.complete"
  while IFS= read -r cmd; do
    (cd "$work/$1" && eval "$cmd") || { echo "setup failed: $cmd"; exit 1; }
  done < <(sed -n 's/^#! setup: //p' "$drive")
}
args=$(sed -n 's/^#! args: //p' "$drive" | tr '\n' ' ')
fresh a
# shellcheck disable=SC2086
"$kestrel" --headless --root "$work/a" --script "$drive" --record "$work/first.kst" $args 2> "$work/err.txt" ||
  { cat "$work/err.txt"; echo "the driving script failed"; exit 1; }
fresh b
"$kestrel" --headless --root "$work/b" --script "$work/first.kst" --record "$work/second.kst" 2> "$work/err.txt" ||
  { cat "$work/err.txt"; echo "the replay failed"; exit 1; }
diff <(grep -v -e '^#' -e '^set ' "$work/first.kst") <(grep -v -e '^#' -e '^set ' "$work/second.kst") ||
  { echo "the replay took in other input or ended in another state"; exit 1; }
echo "the recording replays on the same bindings"
