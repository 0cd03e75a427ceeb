#!/usr/bin/env bash
# check_window_record.sh KESTREL DATA: records a game in the SDL window on a bare X server
# (tests/with_xvfb.sh), driven by synthetic input from xdotool: a new game from the title
# menu, the first mission launched and flown with the fire key held and the ship steered, and
# F12. The recording, replayed headless in a fresh copy of the same data set, must end in the
# state it recorded. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
kestrel=$1 data=$2
command -v Xvfb > /dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
command -v xdotool > /dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/window" "$work/replay"
for place in window replay; do
  cp -r "$data" "$work/$place/Data"
  rm -f "$work/$place/Data/.complete"
  # No sound device is needed: effects and music are off in both places.
  printf 'Sound 0\nMusic 0\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n' > "$work/$place/Kestrel.cfg"
done
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat > "$work/drive.sh" << 'SCRIPT'
kestrel=$1 work=$2
"$kestrel" --windowed --scale 1 --root "$work/window" --record "$work/recorded.kst" 2> "$work/stderr.txt" &
game=$!
timeout 60 xdotool search --sync --name KESTREL > /dev/null || { echo "no window"; kill "$game"; exit 1; }
# The renderer may make the window anew right after it first shows (SDL does so when the first
# one cannot draw as the renderer needs): look for it again once start-up has settled.
sleep 1
window=$(timeout 60 xdotool search --sync --onlyvisible --name KESTREL | tail -n1)
[ -n "$window" ] || { echo "no window"; kill "$game"; exit 1; }
xdotool windowfocus --sync "$window" 2> /dev/null || true
# A press held for a moment, so that a frame sees it (the game polls the buttons each frame).
click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.2 mouseup 1 sleep 0.5; }
hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; }
click 100 335
click 360 310
click 390 400
xdotool keydown d
hold Left 0.8
hold Right 1.2
hold Up 0.5
xdotool keyup d
# F12 is held until the game has ended. A release that reaches the game before it has taken
# the quit that F12 posted is recorded, but a replay ends at that quit and never sees it; a
# synthetic tap on a busy machine can come that fast, a player's press does not.
xdotool keydown F12
for _ in $(seq 600); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
xdotool keyup F12
if kill -0 "$game" 2> /dev/null; then echo "the game did not end on F12"; kill "$game"; exit 1; fi
wait "$game"
SCRIPT
"$(dirname "$0")/../with_xvfb.sh" bash "$work/drive.sh" "$kestrel" "$work" ||
  { cat "$work/stderr.txt"; echo "the window run failed"; exit 1; }
recording="$work/recorded.kst"
[ -s "$recording" ] || { echo "nothing recorded"; exit 1; }
for want in '^tick-at ' '^game-key down 68$' '^button down left$' '^mouse ' '^expect frameChecksum [0-9a-f]\{8\}$'; do
  grep -q "$want" "$recording" || { echo "the recording lacks $want"; head -n 40 "$recording"; exit 1; }
done
"$kestrel" --headless --root "$work/replay" --script "$recording" 2> "$work/replay.txt" ||
  { cat "$work/replay.txt"; echo "the headless replay went another way"; exit 1; }
echo "recorded in the window, replayed headless to the same end: $(grep -cE '^tick-at ' "$recording") tick lines," \
  "$(grep -E '^expect (screenState|score|framesShown) ' "$recording" | tr '\n' ' ')"
