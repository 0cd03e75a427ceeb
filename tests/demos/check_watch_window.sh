#!/usr/bin/env bash
# check_watch_window.sh KESTREL DATA DEMO: plays a demo in the SDL window on a bare X server with
# --replay-speed 1. It must run to its end (status 0, its expect lines only said) and take at
# least the real time it recorded: the clock of its last tick. Exit 77 (skipped) without Xvfb.
set -uo pipefail
kestrel=$1 data=$2 demo=$3
command -v Xvfb > /dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy
recorded=$(sed -n 's/^expect clock //p' "$demo")
start=$(date +%s%N)
"$(dirname "$0")/../with_xvfb.sh" "$kestrel" --windowed --scale 1 --root "$work" --script "$demo" --replay-speed 1 \
  2> "$work/stderr.txt"
status=$?
took=$((($(date +%s%N) - start) / 1000000))
[ "$status" -eq 0 ] || { cat "$work/stderr.txt"; echo "exit status $status, expected 0"; exit 1; }
[ "$took" -ge "$recorded" ] || { echo "played in $took ms, faster than the $recorded ms it recorded"; exit 1; }
echo "played at real speed: $took ms for the $recorded ms recorded"
