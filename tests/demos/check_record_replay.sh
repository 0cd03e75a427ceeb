#!/usr/bin/env bash
# check_record_replay.sh KESTREL DATA DRIVE: records the driving script DRIVE in a fresh copy of
# the data set, replays the recording in another one with --record again, and wants the replay
# to pass and to record the same input and end state; then a copy of the recording with
# another random state, which must fail at an expect line of its end.
set -uo pipefail
kestrel=$1 data=$2 drive=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh() { rm -rf "$work/$1"; mkdir "$work/$1"; cp -r "$data" "$work/$1/Data"; rm -f "$work/$1/Data/.complete"; }
args=$(sed -n 's/^#! args: //p' "$drive" | tr '\n' ' ')
fresh a
# shellcheck disable=SC2086
"$kestrel" --headless --root "$work/a" --script "$drive" --record "$work/first.kst" $args 2> "$work/err.txt" ||
  { cat "$work/err.txt"; echo "the driving script failed"; exit 1; }
grep -q '^tick-at ' "$work/first.kst" || { echo "the recording has no ticks"; exit 1; }
grep -q '^expect frameChecksum [0-9a-f]\{8\}$' "$work/first.kst" || { echo "the recording lacks the frame's checksum"; exit 1; }
fresh b
"$kestrel" --headless --root "$work/b" --script "$work/first.kst" --record "$work/second.kst" 2> "$work/err.txt" ||
  { cat "$work/err.txt"; echo "the replay failed"; exit 1; }
# The replay's own set lines come again in the second recording; everything else must match.
diff <(grep -v -e '^#' -e '^set ' "$work/first.kst") <(grep -v -e '^#' -e '^set ' "$work/second.kst") ||
  { echo "the replay took in other input or ended in another state"; exit 1; }
sed 's/^set randomState .*/set randomState 12345/' "$work/first.kst" > "$work/other.kst"
fresh c
"$kestrel" --headless --root "$work/c" --script "$work/other.kst" 2> "$work/err.txt"
status=$?
[ "$status" -eq 1 ] || { cat "$work/err.txt"; echo "another random state: exit status $status, expected 1"; exit 1; }
grep -q 'line [0-9]*: expect ' "$work/err.txt" || { cat "$work/err.txt"; echo "the failure does not say where"; exit 1; }
echo "record and replay agree"
