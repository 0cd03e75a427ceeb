#!/usr/bin/env bash
# fly_one.sh AUTOPILOT DATA ARGS...: flies with the autopilot and checks its one result line
# against the patterns given after "--expect" (each must be in the line), that it exits 0 and
# that the data set folder is left as it was.
set -uo pipefail
autopilot=$1 data=$2
shift 2
args=() expect=()
while [ $# -gt 0 ] && [ "$1" != "--expect" ]; do args+=("$1"); shift; done
[ $# -gt 0 ] && shift
expect=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/stamp"
sleep 1  # file times have a resolution of a second on some file systems
"$autopilot" --data "$data" "${args[@]}" > "$work/out.txt" 2> "$work/err.txt"
status=$?
cat "$work/out.txt"
if [ "$status" -ne 0 ]; then
  echo "the autopilot exited with $status:"
  cat "$work/err.txt"
  exit 1
fi
lines=$(grep -c '^mission=' "$work/out.txt")
if [ "$lines" -ne 1 ]; then
  echo "expected one result line, got $lines"
  exit 1
fi
for pattern in "${expect[@]}"; do
  if ! tr ' ' '\n' < "$work/out.txt" | grep -qxF -- "$pattern"; then
    echo "the result line lacks '$pattern'"
    exit 1
  fi
done
changed=$(find "$data" -newer "$work/stamp" | head -n 5)
if [ -n "$changed" ]; then
  echo "the autopilot wrote into the data set: $changed"
  exit 1
fi
