#!/usr/bin/env bash
# start_up.sh KESTREL [OTHER_KESTREL] [ROUNDS]: how long the game takes to its first frame,
# for two builds side by side in one run (say the one before a change and the one after).
# Each round starts every build once per way, in turn:
#   headless    --headless with a one-tick script: the whole run, start to exit
#   windowed    --windowed on Xvfb (1600 x 1000, no window manager), from the start of the
#               process to the title on the X screen
#   fullscreen  the same, full screen
# and prints the median of each in ms. Needs a build with its tests (for kestrel_x_screen,
# which reads the X screen) and Xvfb. Best with release builds:
#   bench/start_up.sh build/kestrel old-build/kestrel 9
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
builds=("$(realpath "$1")")
[ $# -ge 2 ] && [ -n "$2" ] && builds+=("$(realpath "$2")")
rounds=${3:-9}
x_screen=$(dirname "${builds[0]}")/tests/kestrel_x_screen
[ -x "$x_screen" ] || { echo "no $x_screen: build the tests first"; exit 1; }
command -v Xvfb > /dev/null || { echo "Xvfb is not installed (apt-get install xvfb)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$(dirname "${builds[0]}")/Data
mkdir -p "$work/run"
cp -r "$data" "$work/run/Data"
printf 'Sound 0\nMusic 0\nRotateMouse 1\nWindowColor 1\nTranspWin 0\n' > "$work/run/Kestrel.cfg"
printf 'tick 200\nscreenshot %s\n' "$work/title.png" > "$work/title.kst"
"${builds[0]}" --headless --root "$work/run" --script "$work/title.kst"
printf 'tick 1\n' > "$work/one_tick.kst"

cat > "$work/measure.sh" << 'SCRIPT'
work=$1 x_screen=$2 rounds=$3
shift 3
for round in $(seq "$rounds"); do

  n=0
  for build in "$@"; do
    n=$((n + 1))
    start=$(date +%s%N)
    "$build" --headless --root "$work/run" --script "$work/one_tick.kst" > /dev/null 2>&1
    echo "$n headless $((($(date +%s%N) - start) / 1000000))" >> "$work/times"
    for way in windowed fullscreen; do
      ms=$("$x_screen" first-frame "$work/title.png" 20000 -- "$build" "--$way" --root "$work/run" 2> /dev/null) || ms=none
      echo "$n $way $ms" >> "$work/times"
      sleep 0.3  # the game's window is gone before the next one starts
    done
  done
done
SCRIPT
XVFB_SCREEN=${KESTREL_BENCH_SCREEN:-1600x1000x24} "$here/../tests/with_xvfb.sh" bash "$work/measure.sh" "$work" "$x_screen" "$rounds" "${builds[@]}" \
  > /dev/null 2>&1 < /dev/null || true
echo "first frame in ms, median of $rounds rounds, load: $(cut -d' ' -f1-3 /proc/loadavg)"
for n in $(seq ${#builds[@]}); do
  line="${builds[$((n - 1))]}:"
  for way in headless windowed fullscreen; do
    median=$(awk -v n="$n" -v w="$way" '$1 == n && $2 == w && $3 != "none" { print $3 }' "$work/times" | sort -n |
      awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "none" }')
    line+=" $way $median"
  done
  echo "$line"
done
