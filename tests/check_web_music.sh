#!/usr/bin/env bash
# check_web_music.sh BUILD_DIR: the web build's music, made by scripts/render-web-music.sh from
# BUILD_DIR's data set. Every MIDI piece must have its Opus file; each must play as long as the
# game times the MIDI piece (within 5 ms), and, decoded, peak between -6 and -3 dBFS with the
# pieces' loudness at most 3 dB apart, as the Linux game plays them (check_music_loudness.sh).
# Exit 77 (skipped) when FluidSynth, the soundfont, opus-tools or sox is not installed.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
for p in fluidsynth timgm6mb-soundfont opus-tools sox; do
  dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q 'install ok installed' || { echo "$p is not installed: skipped"; exit 77; }
done
tool="$build/tools/midilength/kestrel_midi_length"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/../scripts/render-web-music.sh" "$build" "$work/music" || { echo "the render script failed"; exit 1; }

stat_of() { sox "$1" -n stats 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4; exit }'; }
in_range() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# opusinfo's "Playback length: 2m:13.334s" in milliseconds.
length_ms() {
  opusinfo "$1" | sed -n 's/.*Playback length: *\([0-9]*\)m:\([0-9.]*\)s.*/\1 \2/p' |
    awk '{ printf "%d", ($1 * 60 + $2) * 1000 + 0.5 }'
}

failed=0 loudest="" quietest="" pieces=0
for midi in "$build"/Data/Music/*.mid; do
  name=$(basename "$midi" .mid)
  opus="$work/music/$name.opus"
  pieces=$((pieces + 1))
  [ -s "$opus" ] || { echo "$name: no $opus"; failed=1; continue; }
  want=$("$tool" "$midi" | cut -d' ' -f1)
  got=$(length_ms "$opus")
  opusdec --quiet --rate 44100 "$opus" "$work/$name.wav" || { echo "$name: does not decode"; failed=1; continue; }
  peak=$(stat_of "$work/$name.wav" "Pk lev dB")
  rms=$(stat_of "$work/$name.wav" "RMS lev dB")
  printf "%-9s %7s ms (MIDI %7s ms)  peak %6s dBFS  loudness %6s dBFS  %8s bytes\n" "$name" "$got" "$want" "$peak" \
    "$rms" "$(stat -c %s "$opus")"
  in_range "$got" $((want - 5)) $((want + 5)) || { echo "  $name does not play as long as its MIDI piece"; failed=1; }
  in_range "$peak" -6 -3 || { echo "  $name does not peak between -6 and -3 dBFS"; failed=1; }
  if [ -z "$loudest" ] || awk -v a="$rms" -v b="$loudest" 'BEGIN { exit !(a > b) }'; then loudest=$rms; fi
  if [ -z "$quietest" ] || awk -v a="$rms" -v b="$quietest" 'BEGIN { exit !(a < b) }'; then quietest=$rms; fi
done
[ "$pieces" -gt 0 ] || { echo "no MIDI pieces in $build/Data/Music"; exit 1; }
spread=$(awk -v a="$loudest" -v b="$quietest" 'BEGIN { printf "%.2f", a - b }')
echo "the loudness of the pieces differs by $spread dB"
in_range "$spread" 0 3 || { echo "  more than 3 dB"; failed=1; }
exit $failed
