#!/usr/bin/env bash
# check_music_loudness.sh DATA: the pieces and the effects at the level the game plays them.
# Every piece of DATA/Music is rendered with fluidsynth and the General MIDI soundfont at the
# gain the game's mixer gives the synthesiser. Each piece must peak between -6 and -3 dBFS,
# the loudness of the pieces (RMS over the whole piece) may differ by at most 3 dB, and no
# effect of DATA/Sound (RMS over the whole sound, played at full volume) may be more than
# 6 dB louder than the quietest piece. Exit 77 (skipped) without fluidsynth, sox or a soundfont.
set -uo pipefail
data=$1
command -v fluidsynth > /dev/null || { echo "fluidsynth is not installed: skipped"; exit 77; }
command -v sox > /dev/null || { echo "sox is not installed: skipped"; exit 77; }
font=""
for candidate in /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/default-GM.sf2; do
  if [ -f "$candidate" ]; then font=$candidate; break; fi
done
[ -n "$font" ] || { echo "no General MIDI soundfont: skipped"; exit 77; }

# The game sets the music volume to 5/8 of SDL2_mixer's full volume, and SDL2_mixer gives
# FluidSynth a gain of 1.2 at full volume: 0.75. (fluidsynth's own default, 0.2, is 11.5 dB
# quieter.) The mixer runs at 44.1 kHz.
gain=0.75
rate=44100
pieces=(EnchGard ChaosWar RiverRac Justice FineDay TheHunt HighSpir MySite)
effect_margin=6
loudness_spread=3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# stat_of FILE NAME: one figure of sox's statistics, over all channels.
stat_of() { sox "$1" -n stats 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4; exit }'; }
in_range() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }

failed=0
for piece in "${pieces[@]}"; do
  midi="$data/Music/$piece.mid"
  [ -f "$midi" ] || { echo "no such piece: $midi"; exit 1; }
  fluidsynth -n -i -q -g "$gain" -r "$rate" -F "$work/$piece.wav" "$font" "$midi" > /dev/null 2> "$work/$piece.err" &
done
wait
loudest="" quietest=""
for piece in "${pieces[@]}"; do
  [ -s "$work/$piece.wav" ] || { echo "$piece: nothing was rendered"; cat "$work/$piece.err"; exit 1; }
  peak=$(stat_of "$work/$piece.wav" "Pk lev dB")
  rms=$(stat_of "$work/$piece.wav" "RMS lev dB")
  printf "%-9s peak %6s dBFS  loudness %6s dBFS\n" "$piece" "$peak" "$rms"
  in_range "$peak" -6 -3 || { echo "  $piece does not peak between -6 and -3 dBFS"; failed=1; }
  if [ -z "$loudest" ] || awk -v a="$rms" -v b="$loudest" 'BEGIN { exit !(a > b) }'; then loudest=$rms; fi
  if [ -z "$quietest" ] || awk -v a="$rms" -v b="$quietest" 'BEGIN { exit !(a < b) }'; then quietest=$rms; fi
done
spread=$(awk -v a="$loudest" -v b="$quietest" 'BEGIN { printf "%.2f", a - b }')
echo "the loudness of the pieces differs by $spread dB"
in_range "$spread" 0 "$loudness_spread" || { echo "  more than $loudness_spread dB"; failed=1; }

limit=$(awk -v q="$quietest" -v m="$effect_margin" 'BEGIN { printf "%.2f", q + m }')
shopt -s nullglob
effects=("$data"/Sound/*.WAV)
[ ${#effects[@]} -gt 0 ] || { echo "no effects in $data/Sound"; exit 1; }
for effect in "${effects[@]}"; do
  rms=$(stat_of "$effect" "RMS lev dB")
  printf "%-13s loudness %6s dBFS\n" "$(basename "$effect")" "$rms"
  in_range "$rms" -200 "$limit" || { echo "  louder than $limit dBFS, $effect_margin dB over the quietest piece"; failed=1; }
done
exit $failed
