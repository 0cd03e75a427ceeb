#!/usr/bin/env bash
# fly_grid.sh AUTOPILOT DATA OUT DIFFICULTY [JOBS]: flies every mission alone with the
# starting ship on one difficulty, in each of the three variants, and writes the result lines
# to OUT (sorted by mission and variant). Fails when a flight could not be driven or printed
# no result line.
set -uo pipefail
autopilot=$1 data=$2 out=$3 difficulty=$4 jobs=${5:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fly() {  # fly MISSION VARIANT
  local file=$work/$(printf '%02d' "$1")_$2.txt
  if ! "$autopilot" --data "$data" --difficulty "$difficulty" --mission "$1" --variant "$2" > "$file" 2> "$file.err"; then
    echo "mission $1 variant $2 on $difficulty could not be flown:"
    cat "$file.err"
    return 1
  fi
  if ! grep -q "^mission=$1 difficulty=$difficulty variant=$2 " "$file"; then
    echo "mission $1 variant $2 on $difficulty printed no result line"
    return 1
  fi
}
export -f fly
export autopilot data difficulty work

for mission in $(seq 1 16); do
  for variant in 0 1 2; do echo "$mission $variant"; done
done | xargs -P "$jobs" -n 2 bash -c 'fly "$0" "$1"'
status=$?
cat "$work"/[0-9]*_[0-9].txt > "$out"
exit $status
