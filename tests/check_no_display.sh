#!/usr/bin/env bash
# check_no_display.sh KESTREL DATA: the game started where no display answers (DISPLAY names an
# X server that is not there, no Wayland compositor) says so and ends with the window's
# start-up failure, status 3, instead of playing where nobody sees it.
set -uo pipefail
kestrel=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
# A display number whose socket is not there.
number=31999
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number - 1)); done
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$number" timeout 60 "$kestrel" --windowed --root "$work" \
  > "$work/out.txt" 2>&1
status=$?
grep -v '^ALSA lib' "$work/out.txt"
[ "$status" = 124 ] && { echo "the game was still running after 60 s with no display"; exit 1; }
[ "$status" = 3 ] || { echo "the game ended with status $status, not 3"; exit 1; }
grep -q "cannot open a display" "$work/out.txt" || { echo "no word that the display could not be opened"; exit 1; }
echo "with no display the game said so and ended with status 3"
