#!/usr/bin/env bash
# check_start_up_xvfb.sh KESTREL DATA CASE: a start-up failure the player must see, in the real
# window on an Xvfb server (without zenity or kdialog: SDL's own X11 box), answered with Return.
#   no_player_folder  an installed game whose player's folder cannot be made (XDG_DATA_HOME is a
#                     file): a box saying why, then status 2
#   no_data_set       a portable game without Data/: the data check's box names the files, the game
#                     goes on to its title, F12 ends it with status 0
#   own_box           no_player_folder where SDL's box fails (--fault no-message-box): the game's
#                     own box in its window (the grey of its canvas on black, read back from the X
#                     server), answered by Return into the game's window, status 2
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
# SDL's own X11 box: a window of its own called "Kestrel", which takes the focus the way a window
# manager would give it; Return is its default button.
find_sdl_box() {
  box=""
  for _ in $(seq 300); do
    box=$(xwininfo -root -tree | awk '$2 == "\"Kestrel\":" {print $1; exit}')
    [ -n "$box" ] && return 0
    kill -0 "$game" 2> /dev/null || break
    sleep 0.1
  done
  echo "no message box came"
  return 1
}
# The game's own box, drawn in the game's window at scale 1: black around it, its canvas grey.
find_own_box() {
  for _ in $(seq 300); do
    grep -q "the text is in the game's window" "$work/stderr.txt" && break
    kill -0 "$game" 2> /dev/null || break
    sleep 0.1
  done
  box=$(xwininfo -root -tree | awk '/"Brightfold Software - KESTREL"/ {print $1; exit}')
  grep -q "the text is in the game's window" "$work/stderr.txt" && [ -n "$box" ] ||
    { echo "the game's own box did not come"; return 1; }
  sleep 1
  import -window "$box" "$work/window.png"
  pixels=$(convert "$work/window.png" -format '%[pixel:p{5,5}] %[pixel:p{590,220}]' info:)
  [ "$pixels" = "srgb(0,0,0) srgb(160,160,160)" ] || { echo "no box in the game's window: $pixels"; return 1; }
}
find_box=find_sdl_box
[ -n "${OWN_BOX:-}" ] && find_box=find_own_box
if ! "$find_box"; then
  kill "$game" 2> /dev/null; wait "$game"; cat "$work/stderr.txt"; exit 1
fi
sleep 0.5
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
no_player_folder | own_box)
  fault=()
  [ "$case" = own_box ] && { fault=(--fault no-message-box --scale 1); export OWN_BOX=1; }
  mkdir -p "$work/inst/bin" "$work/inst/share/kestrel"
  cp "$kestrel" "$work/inst/bin/kestrel"
  ln -s "$data" "$work/inst/share/kestrel/Data"
  echo "a file, not a folder" > "$work/xdg"
  XDG_DATA_HOME="$work/xdg" "$(dirname "$0")/../with_xvfb.sh" bash "$work/run.sh" "$work" 2 "$work/inst/bin/kestrel" --windowed "${fault[@]}" ||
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
