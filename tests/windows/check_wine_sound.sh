#!/usr/bin/env bash
# check_wine_sound.sh KESTREL_EXE DATA: the Windows program's effects through waveOut, under
# wine in a real window on Xvfb, into an ALSA device that writes what it is given to a file (the
# "file" plugin in front of "null", set up for wine's ALSA driver through the .asoundrc of a home
# of the test's own). A new game, the first mission flown for three seconds with the fire key
# held, once at SoundVolume 10 and once at 4: the shots' samples must reach the device, and at 4
# they must be four tenths as loud. Exit 77 (skipped) without Xvfb or python3.
set -uo pipefail
exe=$1 data=$2
for tool in Xvfb python3; do command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }; done
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2> /dev/null; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX" "$work/home"
cat > "$work/home/.asoundrc" << ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/sound.raw"
  format "raw"
}
ASOUND
printf 'tick 5\nclick 100 330\nclick 370 310\ntick 5\nclick 390 400\ntick 5\nexpect flightStarted 1\n' > "$work/fly.kst"
printf 'key down D\nwait 3000\nkey up D\ntick\nexpect screenState 0\n' >> "$work/fly.kst"

for volume in 10 4; do
  rm -rf "$work/game" "$work/sound.raw"
  mkdir "$work/game"
  cp -r "$data" "$work/game/Data"
  printf 'Sound 1\nMusic 0\nRotateMouse 1\n' > "$work/game/Kestrel.cfg"
  printf 'SoundVolume %s\n' "$volume" > "$work/game/Controls.cfg"
  # wine's desktop takes the display of the prefix's first program: each run its own server.
  HOME=$work/home XVFB_SCREEN=1024x768x24 "$(dirname "$0")/../with_xvfb.sh" \
    wine "$exe" --windowed --scale 1 --root "$work/game" --script "$work/fly.kst" > "$work/game.txt" 2>&1
  status=$?
  wineserver -k 2> /dev/null
  [ "$status" -eq 0 ] || { cat "$work/game.txt"; echo "the flight at SoundVolume $volume ended with status $status"; exit 1; }
  [ -s "$work/sound.raw" ] || { cat "$work/game.txt"; echo "nothing reached the sound device at SoundVolume $volume"; exit 1; }
  mv "$work/sound.raw" "$work/sound$volume.raw"
done

python3 - "$work/sound10.raw" "$work/sound4.raw" << 'PYTHON'
import sys
from array import array

def loudness(path):
    samples = array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    heard = sorted(abs(s) for s in samples if s)
    # A high percentile of what is heard: the shots' own level, not one sum of two of them.
    return len(samples), len(heard), heard[len(heard) * 9 // 10] if heard else 0

full, quiet = loudness(sys.argv[1]), loudness(sys.argv[2])
print(f"SoundVolume 10: {full[0]} samples, {full[1]} heard, level {full[2]}")
print(f"SoundVolume 4:  {quiet[0]} samples, {quiet[1]} heard, level {quiet[2]}")
if full[1] < 44100 or quiet[1] < 44100:
    sys.exit("less than a second of the shots reached the device")
ratio = quiet[2] / full[2]
if not 0.3 <= ratio <= 0.5:
    sys.exit(f"SoundVolume 4 plays at {ratio:.2f} of SoundVolume 10, not 0.4")
print(f"the effects reach wine's sound device through waveOut; SoundVolume 4 plays at {ratio:.2f} of 10")
PYTHON
