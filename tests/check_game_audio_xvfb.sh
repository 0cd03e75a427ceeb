#!/usr/bin/env bash
# check_game_audio_xvfb.sh KESTREL DATA: starts the real game in a window under Xvfb, with
# SDL's disk audio driver writing what the sound card would play into a file, lets the
# title music play until the device has played three seconds of it, ends the game as the
# window system would, and checks that the game ended normally and what was played is not
# silence. The wait is on the device's own clock (the file grows as the device plays), so
# a busy machine only makes the check take longer.
# Exit 77 (skipped) without xvfb-run or sox.
set -uo pipefail
kestrel=$1 data=$2
command -v Xvfb > /dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
command -v sox > /dev/null || { echo "sox is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
# The X libraries keep a little memory for the whole run; that is not the game's to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Three seconds of 16-bit stereo at 44.1 kHz; the game gets at most 90 s to play them.
cat > "$work/run.sh" << 'EOF'
"$1" --windowed --root "$2" &
game=$!
for _ in $(seq 900); do
  [ "$(stat -c %s "$2/device.raw" 2> /dev/null || echo 0)" -ge 529200 ] && break
  kill -0 "$game" 2> /dev/null || break
  sleep 0.1
done
# A job started in the background of a script ignores SIGINT; SDL turns SIGTERM into the
# same quit event.
kill -TERM "$game" 2> /dev/null
wait "$game"
echo $? > "$2/status"
EOF
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/device.raw" \
  "$(dirname "$0")/with_xvfb.sh" bash "$work/run.sh" "$kestrel" "$work" > "$work/log.txt" 2>&1
status=$(cat "$work/status" 2> /dev/null || echo none)
if [ "$status" != 0 ]; then echo "the game ended with status $status"; cat "$work/log.txt"; exit 1; fi
[ -s "$work/device.raw" ] || { echo "nothing reached the sound device"; cat "$work/log.txt"; exit 1; }
# The mixer plays 16-bit stereo at 44.1 kHz.
stats=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/device.raw" -n stat 2>&1)
seconds=$(awk '/^Length/ { print $3 }' <<< "$stats")
rms=$(awk '/^RMS +amplitude/ { print $3 }' <<< "$stats")
echo "the device played $seconds s at an RMS amplitude of $rms"
awk -v s="$seconds" 'BEGIN { exit !(s > 2) }' || { echo "the device played too little"; exit 1; }
awk -v r="$rms" 'BEGIN { exit !(r > 0.02) }' || { echo "the title music was silent"; exit 1; }
echo "the title music was heard"
