#!/usr/bin/env bash
# render-web-music.sh NATIVE_BUILD_DIR OUT_DIR [CACHE_DIR]: the music of the web build. Every MIDI piece
# of the data set (NATIVE_BUILD_DIR/Data/Music) is rendered once with FluidSynth and Debian's
# General MIDI soundfont, at the loudness the Linux game plays it, cut to the length the game
# times the piece by, and encoded as Ogg Opus into OUT_DIR/NAME.opus. A browser has no MIDI
# synthesiser, so the page plays these instead.
#
# NATIVE_BUILD_DIR is a Linux build with the data set and kestrel_midi_length made
# (cmake --build DIR --target dataset kestrel_midi_length). The renders are kept in CACHE_DIR
# (NATIVE_BUILD_DIR/web-music by default) with a note of what made them; a piece whose MIDI
# file, soundfont and settings are unchanged is not rendered again.
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 NATIVE_BUILD_DIR OUT_DIR [CACHE_DIR]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
build=$1
out=$2
cache=${3:-$build/web-music}

"$here/install_missing.sh" fluidsynth timgm6mb-soundfont opus-tools sox

# The tool that says how long a piece plays, as the game measures it.
tool="$build/tools/midilength/kestrel_midi_length"
[ -x "$tool" ] || { echo "no $tool: build the target kestrel_midi_length first" >&2; exit 1; }

font=""
for candidate in /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/default-GM.sf2; do
  if [ -f "$candidate" ]; then font=$candidate; break; fi
done
[ -n "$font" ] || { echo "no General MIDI soundfont in /usr/share/sounds/sf2" >&2; exit 1; }

# At the usual music volume the Linux game's mixer gives FluidSynth a gain of 0.75 (5/8 of
# SDL2_mixer's full volume, which is a gain of 1.2) at 44.1 kHz; the page scales from there.
gain=0.75
rate=44100
# Opus at 48 kbit/s keeps the eight pieces near 7 MB, well inside the page's download.
bitrate=48
settings="gain $gain rate $rate bitrate $bitrate font $(sha256sum "$font" | cut -d' ' -f1)"

mkdir -p "$cache" "$out"
shopt -s nullglob
midis=("$build"/Data/Music/*.mid)
[ ${#midis[@]} -gt 0 ] || { echo "no MIDI pieces in $build/Data/Music" >&2; exit 1; }

# render_piece MIDI: NAME.opus in the cache, unless the note beside it says it is up to date.
render_piece() {
  local midi=$1 name length_ms samples note work
  name=$(basename "$midi" .mid)
  note="$settings midi $(sha256sum "$midi" | cut -d' ' -f1)"
  if [ -f "$cache/$name.opus" ] && [ "$(cat "$cache/$name.note" 2> /dev/null)" = "$note" ]; then return 0; fi
  length_ms=$("$tool" "$midi" | cut -d' ' -f1)
  samples=$(( (length_ms * rate + 999) / 1000 ))
  work=$(mktemp -d)
  # FluidSynth lets the last notes ring on after the last event; the game restarts a piece at
  # its last event, so the render is padded and then cut to exactly that length.
  if ! fluidsynth -n -i -q -g "$gain" -r "$rate" -F "$work/full.wav" "$font" "$midi" > "$work/log" 2>&1 ||
    ! sox -V1 "$work/full.wav" "$work/cut.wav" pad 0 2 trim 0 "${samples}s" ||
    ! opusenc --quiet --bitrate "$bitrate" "$work/cut.wav" "$work/$name.opus"; then
    echo "$name: rendering failed" >&2
    cat "$work/log" >&2
    rm -rf "$work"
    return 1
  fi
  mv "$work/$name.opus" "$cache/$name.opus"
  echo "$note" > "$cache/$name.note"
  rm -rf "$work"
  echo "rendered $name ($length_ms ms)"
}
export -f render_piece
export cache settings tool font gain rate bitrate

# Four pieces at a time: the machine is shared.
# shellcheck disable=SC2016 # $1 is the inner shell's
printf '%s\0' "${midis[@]}" | xargs -0 -n1 -P4 bash -c 'render_piece "$1"' _

for midi in "${midis[@]}"; do
  name=$(basename "$midi" .mid)
  cp "$cache/$name.opus" "$out/$name.opus"
done
echo "music: ${#midis[@]} pieces, $(du -cb "$out"/*.opus | tail -1 | cut -f1) bytes in $out"
