#!/usr/bin/env bash
# check_real_keys.sh KESTREL_WINDOW KESTREL DATA: plays the Windows program in its real window
# (wine on an Xvfb server of its own) as a player does, with X key and mouse events from
# xdotool that reach the game through wine and the window procedure. Controls.cfg says
# "Fire SPACE". A new game from the title menu, the first mission launched, then:
#   SPACE held          the ship fires (the game is told of its fire key, never of SPACE)
#   P                   the game pauses
#   F11                 a screenshot is saved
#   Pause               the game goes on
#   D                   nothing: fire went to SPACE
#   SPACE held, the focus taken away   the focus lost pauses the game and the held fire key
#                       is released, though the key's own release goes to another window
# and, back in the window (wine gives a window without a window manager the keyboard again
# on a click), F12. The game records what it took (--record); the recording, replayed headless by the
# same program in a fresh copy of the data set, must show the states above and end where the
# window did. KESTREL_WINDOW runs the program in the window's wine prefix, KESTREL in one with
# no display. Exit 77 (skipped) without Xvfb, xdotool or xwininfo.
set -uo pipefail
kestrel_window=$1 kestrel=$2 data=$3
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/window" "$work/replay"
for place in window replay; do
  cp -r "$data" "$work/$place/Data"
  rm -f "$work/$place/Data/.complete"
  printf 'Sound 0\nMusic 0\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n' > "$work/$place/Kestrel.cfg"
done
# The replay is told of the game's own keys, which the default bindings give as they are.
printf 'Fire SPACE\n' > "$work/window/Controls.cfg"

cat > "$work/drive.sh" << 'SCRIPT'
kestrel_window=$1 work=$2
"$kestrel_window" --windowed --scale 1 --root "$work/window" --record "$work/recorded.kst" 2> "$work/stderr.txt" &
game=$!
window=$(timeout 120 xdotool search --sync --name KESTREL | head -n1)
[ -n "$window" ] || { echo "no window"; kill "$game"; exit 1; }
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
focus() { xdotool windowfocus --sync "$1" 2> /dev/null || true; sleep 0.5; }
# A press held for a moment, so that a frame sees it (the game polls the buttons each frame).
click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.2 mouseup 1 sleep 0.5; }
tap() { xdotool keydown "$1" sleep 0.2 keyup "$1" sleep 0.6; }
sleep 3  # wine's start-up of the title, longer on a busy machine
focus "$window"
click 100 335
click 360 310
click 390 400
sleep 1
xdotool keydown space sleep 1.5 keyup space sleep 0.5
tap p
tap F11
tap Pause
tap d
xdotool keydown space sleep 0.8
focus "$root"
xdotool keyup space
focus "$window"
click 300 200
# F12 is held until the game has ended (see tests/demos/check_window_record.sh).
xdotool keydown F12
for _ in $(seq 600); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
xdotool keyup F12
if kill -0 "$game" 2> /dev/null; then echo "the game did not end on F12"; kill "$game"; exit 1; fi
wait "$game"
SCRIPT
"$(dirname "$0")/../with_xvfb.sh" bash "$work/drive.sh" "$kestrel_window" "$work" ||
  { cat "$work/stderr.txt"; echo "the window run failed"; exit 1; }
[ -s "$work/recorded.kst" ] || { cat "$work/stderr.txt"; echo "nothing recorded"; exit 1; }
# Written in Windows' text mode: CR LF.
recording=$work/recording.kst
tr -d '\r' < "$work/recorded.kst" > "$recording"
fail() { echo "$1"; grep -E '^(game-key|key|focus-lost|button)' "$recording" | head -n 40; exit 1; }

# The keys the game was told of, in order: fire (68) for SPACE, the pause key (19) for P and for
# Pause, the screenshot key (44) for F11, nothing for D, fire again for SPACE, released when the
# focus went.
told=$(grep -E '^(game-key (down|up) [0-9]+|focus-lost)$' "$recording" | sed 's/^game-key //' | uniq | tr '\n' ',')
want='down 68,up 68,down 19,up 19,down 44,up 44,down 19,up 19,down 68,up 68,focus-lost,'
case $told in
  *"$want"*) ;;
  *) fail "the keys the game was told of: $told; wanted among them: $want" ;;
esac
grep -q '^game-key down 32$' "$recording" && fail "SPACE reached the game as itself"
ls "$work/window/Screenshots/"kestrel-*.png > /dev/null 2>&1 || fail "F11 saved no screenshot"
[ "$(head -c 8 "$work/window/Screenshots/"kestrel-*.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the screenshot is no PNG file"

# The replay, with the states between the keys: shots in flight while SPACE was held (the
# player's list holds the ship and its shots), paused after P, going on after Pause, paused
# after the focus went. Only the bindings differ: the replay's are the default ones.
awk -v shots="$work/fire.txt" '
  /^expect bindings / { next }
  /^game-key up 68$/ && !fired { print "state " shots; fired = 1 }
  /^game-key down 19$/ { pauses++; if (pauses == 2) print "expect paused 1" }
  /^game-key down 68$/ && fired && !again { print "expect paused 0"; again = 1 }
  { print }
' "$recording" > "$work/replay.kst"
grep -q '^expect paused 1$' "$recording" || fail "the game was not paused at the end"
"$kestrel" --headless --root "$work/replay" --script "$work/replay.kst" 2> "$work/replay.txt" ||
  { cat "$work/replay.txt"; echo "the headless replay went another way"; exit 1; }
players=$(sed -n 's/^players //p' "$work/fire.txt")
[ "${players:-0}" -ge 2 ] || fail "no shot was in flight while SPACE was held (players $players)"
echo "real keys through the window procedure: SPACE fired ($players objects of the player's), P paused," \
  "F11 saved $(basename "$work/window/Screenshots/"kestrel-*.png), Pause went on, the lost focus paused" \
  "and released the held fire key"
