#!/usr/bin/env bash
# check_start_up_xvfb.sh KESTREL DATA CASE: a start-up failure the player must see, in the real
# window on an Xvfb server (without zenity or kdialog: SDL's own X11 box), answered with Return.
#   no_player_folder  an installed game whose player's folder cannot be made (XDG_DATA_HOME is a
#                     file): a box saying why, then status 2
#   no_data_set       a portable game without Data/: the data check's box names the files, the game
#                     goes on to its title, F12 ends it with status 0
# Exit 77 (skipped) without Xvfb, xdotool or xwininfo.
set -uo pipefail
kestrel=$(readlink -f "$1") data=$(readlink -f "$2") case=$3
command -v xdotool > /dev/null && command -v xwininfo > /dev/null || { echo "xdotool or xwininfo missing: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/run.sh" << 'SCRIPT'
set -uo pipefail
work=$1 expected=$2
shift 2
"$@" 2> "$work/stderr.txt" &
game=$!
box=""
for _ in $(seq 300); do
  box=$(xwininfo -root -tree | awk '$2 == "\"Kestrel\":" {print $1; exit}')
  [ -n "$box" ] && break
  kill -0 "$game" 2> /dev/null || break
  sleep 0.1
done
if [ -z "$box" ]; then
  echo "no message box came"; kill "$game" 2> /dev/null; wait "$game"; cat "$work/stderr.txt"; exit 1
fi
sleep 0.5
# The box takes the focus the way a window manager would give it; Return is its default button.
xdotool windowfocus "$box" 2> /dev/null
sleep 0.2
xdotool key Return
if [ "$expected" -eq 0 ]; then
  # The game goes on to its title; F12 ends it.
  for _ in $(seq 100); do
    xwininfo -root -tree | grep -q '"Kestrel": ' || break
    sleep 0.1
  done
  sleep 1
  window=$(xwininfo -root -tree | awk '/"Brightfold Software - KESTREL"/ {print $1; exit}')
  [ -n "$window" ] && xdotool windowfocus "$window" 2> /dev/null
  sleep 0.2
  xdotool key F12
fi
for _ in $(seq 100); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
kill -0 "$game" 2> /dev/null && { echo "the game did not end"; kill "$game"; wait "$game"; exit 1; }
wait "$game"
status=$?
cat "$work/stderr.txt"
[ "$status" -eq "$expected" ] || { echo "status $status, not $expected"; exit 1; }
SCRIPT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy
case $case in
no_player_folder)
  mkdir -p "$work/inst/bin" "$work/inst/share/kestrel"
  cp "$kestrel" "$work/inst/bin/kestrel"
  ln -s "$data" "$work/inst/share/kestrel/Data"
  echo "a file, not a folder" > "$work/xdg"
  XDG_DATA_HOME="$work/xdg" "$(dirname "$0")/../with_xvfb.sh" bash "$work/run.sh" "$work" 2 "$work/inst/bin/kestrel" --windowed ||
    exit 1
  grep -q "kestrel: " "$work/stderr.txt" || { echo "no reason on stderr"; exit 1; }
  ;;
no_data_set)
  mkdir "$work/game"
  "$(dirname "$0")/../with_xvfb.sh" bash "$work/run.sh" "$work" 0 "$kestrel" --windowed --root "$work/game" || exit 1
  grep -q "data file Data/Other/Titel: missing" "$work/stderr.txt" || { echo "the files are not named"; exit 1; }
  ;;
*) echo "unknown case $case"; exit 2 ;;
esac
echo "passed: $case"
