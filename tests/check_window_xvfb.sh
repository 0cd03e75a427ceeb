#!/usr/bin/env bash
# check_window_xvfb.sh KESTREL DATA X_SCREEN CASE: starts the real game on an Xvfb server
# of 1600 x 1000 with no window manager and looks at what the X screen really shows.
#   fullscreen  the whole title, scaled by 2 (the largest whole factor that fits), centred
#   scale9      --windowed --scale 9: a window that fits (factor 1), centred, and a line
#               on stderr that says so
# The title it must show is the headless runner's screenshot of the same title. There is
# no deadline but a generous one: the check waits until the title is there.
# Exit 77 (skipped) without Xvfb.
set -uo pipefail
kestrel=$1 data=$2 x_screen=$3 case=$4
command -v Xvfb > /dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
# A still pointer and no sound: the screen is the same on every run.
printf 'Sound 0\nMusic 0\nRotateMouse 1\nWindowColor 1\nTranspWin 0\n' > "$work/Kestrel.cfg"
mkdir -p "$work/headless" && cp -r "$work/Data" "$work/Kestrel.cfg" "$work/headless/"
printf 'tick 200\nscreenshot %s\n' "$work/title.png" > "$work/title.kst"
"$kestrel" --headless --root "$work/headless" --script "$work/title.kst" || { echo "no headless title"; exit 1; }
case $case in
  fullscreen) args=(--fullscreen) scale=2 ;;
  scale9) args=(--windowed --scale 9) scale=1 ;;
  *) echo "unknown case $case"; exit 2 ;;
esac
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat > "$work/run.sh" << 'SCRIPT'
x_screen=$1 work=$2 scale=$3
shift 3
"$@" --root "$work" 2> "$work/stderr.txt" &
game=$!
result=1
for _ in $(seq 600); do
  kill -0 "$game" 2> /dev/null || break
  if "$x_screen" expect-title "$work/title.png" "$scale" > "$work/seen.txt"; then result=0; break; fi
  sleep 0.1
done
cat "$work/seen.txt"
"$x_screen" grab "$work/screen.png"
# SDL turns SIGTERM into the window system's quit (a job in the background ignores SIGINT).
kill -TERM "$game" 2> /dev/null
wait "$game"
echo "$result $?" > "$work/status"
SCRIPT
XVFB_SCREEN=1600x1000x24 "$(dirname "$0")/with_xvfb.sh" bash "$work/run.sh" "$x_screen" "$work" "$scale" \
  "$kestrel" "${args[@]}"
read -r seen status < "$work/status" || { echo "the check did not run"; exit 1; }
cat "$work/stderr.txt"
[ "$status" = 0 ] || { echo "the game ended with status $status"; exit 1; }
[ "$seen" = 0 ] || { echo "the title was not seen whole and centred at $scale x"; exit 1; }
if [ "$case" = scale9 ]; then
  grep -q -- "--scale 9 does not fit the display" "$work/stderr.txt" || { echo "no word of the smaller factor"; exit 1; }
fi
echo "the title is seen whole and centred at $scale x"
