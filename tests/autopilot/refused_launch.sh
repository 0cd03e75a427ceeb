#!/usr/bin/env bash
# refused_launch.sh AUTOPILOT DATA: with the first mission's wave script gone the game refuses
# to launch it; the autopilot must say it is stuck and exit with status 1, not wait for ever.
set -uo pipefail
autopilot=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm "$work/Data/ABD/01.abd"
"$autopilot" --data "$work/Data" --difficulty easy --mission 1 > "$work/out.txt" 2> "$work/err.txt"
status=$?
if [ "$status" -ne 1 ]; then
  echo "expected exit status 1, got $status"
  cat "$work/out.txt" "$work/err.txt"
  exit 1
fi
if [ -s "$work/out.txt" ]; then
  echo "no mission was flown, yet it printed:"
  cat "$work/out.txt"
  exit 1
fi
grep -q 'stuck: the launch was refused' "$work/err.txt" || { echo "stderr does not say why:"; cat "$work/err.txt"; exit 1; }
