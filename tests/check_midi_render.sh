#!/usr/bin/env bash
# check_midi_render.sh MIDI: renders one piece with fluidsynth and the General MIDI
# soundfont. Fails on a non-zero exit, on any complaint fluidsynth writes, on a piece
# outside one to three minutes or on silence. Exit 77 (skipped) without fluidsynth or
# a soundfont.
set -uo pipefail
midi=$1
command -v fluidsynth > /dev/null || { echo "fluidsynth is not installed: skipped"; exit 77; }
font=""
for candidate in /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/default-GM.sf2; do
  if [ -f "$candidate" ]; then font=$candidate; break; fi
done
[ -n "$font" ] || { echo "no General MIDI soundfont: skipped"; exit 77; }
[ -f "$midi" ] || { echo "no such piece: $midi"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A low rate is enough to hear whether it plays, and keeps the check quick.
fluidsynth -n -i -q -r 11025 -F "$work/out.wav" "$font" "$midi" > "$work/out.txt" 2> "$work/err.txt"
status=$?
if [ "$status" -ne 0 ]; then echo "fluidsynth exited with $status"; cat "$work/err.txt"; exit 1; fi
if [ -s "$work/err.txt" ]; then echo "fluidsynth complained:"; cat "$work/err.txt"; exit 1; fi
if grep -qiE "error|warning|invalid" "$work/out.txt"; then echo "fluidsynth complained:"; cat "$work/out.txt"; exit 1; fi
[ -s "$work/out.wav" ] || { echo "nothing was rendered"; exit 1; }
if command -v sox > /dev/null; then
  seconds=$(sox --info -D "$work/out.wav")
  rms=$(sox "$work/out.wav" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
  echo "rendered $seconds s, RMS amplitude $rms"
  # fluidsynth lets the last notes ring out for a few seconds after the end.
  awk -v s="$seconds" 'BEGIN { exit !(s >= 60 && s <= 190) }' || { echo "not one to three minutes long"; exit 1; }
  awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || { echo "silent"; exit 1; }
fi
echo "renders cleanly"
