#!/usr/bin/env bash
# check_scale_clamp.sh KESTREL_WINDOW DATA: the Windows program in a real window (wine on an
# Xvfb of 1024 x 768) asked for --scale 9, windowed and full screen: it takes the largest factor
# that fits and says so on stderr. Exit 77 (skipped) without Xvfb.
set -uo pipefail
kestrel_window=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
printf 'Sound 0\nMusic 0\n' > "$work/Kestrel.cfg"
printf 'tick 5\nexpect screenState 2\n' > "$work/title.kst"
for mode in --windowed --fullscreen; do
  XVFB_SCREEN=1024x768x24 "$(dirname "$0")/../with_xvfb.sh" "$kestrel_window" "$mode" --scale 9 --root "$work" \
    --script "$work/title.kst" > "$work/out.txt" 2>&1
  status=$?
  [ "$status" -eq 77 ] && exit 77
  [ "$status" -eq 0 ] || { cat "$work/out.txt"; echo "$mode --scale 9 ended with status $status"; exit 1; }
  grep -q -- '--scale 9 does not fit the display (1024 x 768): using 1' "$work/out.txt" ||
    { cat "$work/out.txt"; echo "$mode --scale 9: no word of the smaller factor"; exit 1; }
done
echo "--scale 9 on 1024 x 768, windowed and full screen: factor 1, and a line on stderr that says so"
