#!/usr/bin/env bash
# fly_grid.sh AUTOPILOT DATA OUT DIFFICULTY VARIANT: flies every mission alone with the
# starting ship on one difficulty in one variant of the autopilot and writes the sixteen
# result lines to OUT. Fails when a flight could not be driven or printed no result line.
set -uo pipefail
autopilot=$1 data=$2 out=$3 difficulty=$4 variant=$5
: > "$out.tmp"
status=0
for mission in $(seq 1 16); do
  if ! line=$("$autopilot" --data "$data" --difficulty "$difficulty" --mission "$mission" --variant "$variant"); then
    echo "mission $mission variant $variant on $difficulty could not be flown"
    status=1
    continue
  fi
  if ! grep -q "^mission=$mission difficulty=$difficulty variant=$variant " <<< "$line"; then
    echo "mission $mission variant $variant on $difficulty printed no result line"
    status=1
    continue
  fi
  echo "$line" | tee -a "$out.tmp"
done
mv "$out.tmp" "$out"
exit $status
