#!/usr/bin/env bash
# check_window_identity.sh KESTREL DATA: the real window on a bare Xvfb server of 1600 x 1000,
# looked at with xprop and xwininfo:
#   - its class is the desktop entry's (org.kestrel_game.Kestrel, the entry's StartupWMClass)
#     and it carries the generator's 64 x 64 icon (_NET_WM_ICON);
#   - it starts as Controls.cfg remembers it (a window at scale 1: 640 x 480), and --fullscreen
#     overrides that for one run without changing the file;
#   - Alt+Enter (a real key press through the X server) switches to full screen, and the next
#     start remembers it.
# Exit 77 (skipped) without Xvfb, xprop, xwininfo or xdotool.
set -uo pipefail
kestrel=$1 data=$2
for tool in Xvfb xprop xwininfo xdotool; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
printf 'Sound 0\nMusic 0\nRotateMouse 1\nWindowColor 1\nTranspWin 0\n' > "$work/Kestrel.cfg"
printf 'FullScreen 0\nWindowScale 1\n' > "$work/Controls.cfg"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat > "$work/run.sh" << 'SCRIPT'
set -u
kestrel=$1 work=$2
fail() { echo "FAIL: $*"; exit 1; }
# Starts the game with the given arguments and waits (generously) for its mapped window.
start() {
  "$kestrel" --root "$work" "$@" 2>> "$work/stderr.txt" &
  game=$!
  window=""
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --class org.kestrel_game.Kestrel 2> /dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$game" 2> /dev/null || fail "the game ended before its window showed"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window of class org.kestrel_game.Kestrel"
}
stop() {
  kill -TERM "$game" 2> /dev/null
  wait "$game"
}
# Waits for the window to reach a size, as the X server says.
wait_size() {
  for _ in $(seq 300); do
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$size" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the window is $size, not $1"
}

start
xprop -id "$window" WM_CLASS | grep -qE ', "org\.kestrel_game\.Kestrel"$' \
  || fail "WM_CLASS is $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" _NET_WM_ICON | grep -qF 'Icon (64 x 64)' || fail "no 64 x 64 _NET_WM_ICON"
wait_size 640x480
stop
cmp -s "$work/Controls.cfg" <(printf 'FullScreen 0\nWindowScale 1\n') || fail "a plain run rewrote Controls.cfg"

start --fullscreen
wait_size 1600x1000
stop
cmp -s "$work/Controls.cfg" <(printf 'FullScreen 0\nWindowScale 1\n') || fail "--fullscreen was remembered"

start
wait_size 640x480
xdotool windowfocus --sync "$window" 2> /dev/null
xdotool key --clearmodifiers alt+Return
wait_size 1600x1000
for _ in $(seq 100); do grep -qx 'FullScreen 1' "$work/Controls.cfg" && break; sleep 0.1; done
stop
grep -qx 'FullScreen 1' "$work/Controls.cfg" || fail "Alt+Enter was not remembered: $(cat "$work/Controls.cfg")"
grep -qx 'WindowScale 1' "$work/Controls.cfg" || fail "the scale was lost"
start
wait_size 1600x1000
stop
echo "ok"
SCRIPT
XVFB_SCREEN=1600x1000x24 "$(dirname "$0")/with_xvfb.sh" bash "$work/run.sh" "$kestrel" "$work" > "$work/out.txt" 2>&1
status=$?
cat "$work/out.txt"
[ "$status" = 0 ] && grep -qx ok "$work/out.txt" || { echo "--- stderr ---"; cat "$work/stderr.txt"; exit 1; }
echo "the window has its class and icon, starts as remembered, and remembers Alt+Enter"
