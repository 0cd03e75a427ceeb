#!/bin/sh
# The unit tests pass wherever they are started and in any order, and leave the folder they
# were started in as it was. They start here in a folder that looks like a played game's: a
# copy of the data set, a settings file, a key map and a saved game. A fixture that reads or
# writes the working folder instead of a folder of its own fails here.
# Usage: check_unit_tests_anywhere.sh UNIT_TEST_PROGRAM DATA_DIR
set -eu
program=$1
data=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrel_unit_anywhere.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/played"
cp -R "$data" "$work/played/Data"
rm -f "$work/played/Data/SaveGame/"*
mkdir -p "$work/played/Data/SaveGame"
printf 'Sound 0\nMusic 0\nRotateMouse 2\nWindowColor 3\nTranspWin 1\n' > "$work/played/Kestrel.cfg"
printf 'Fire X\nLeft A\nRight D\nMusicVolume 3\nSoundVolume 42\n' > "$work/played/Controls.cfg"
head -c 487 /dev/zero > "$work/played/Data/SaveGame/Game1.sav"

sums() { (cd "$work/played" && find . -print | LC_ALL=C sort | while read -r f; do
  if [ -f "$f" ]; then printf '%s %s\n' "$(cksum < "$f")" "$f"; else printf 'folder %s\n' "$f"; fi
done); }
sums > "$work/before"
# An order of its own each run, named so that a failing one can be run again.
seed=$(($(od -An -N2 -tu2 /dev/urandom) % 99999 + 1))
echo "order: --gtest_shuffle --gtest_random_seed=$seed"
(cd "$work/played" && "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)
sums > "$work/after"
if ! cmp -s "$work/before" "$work/after"; then
  echo "the unit tests changed the folder they were started in:"
  diff "$work/before" "$work/after" || true
  exit 1
fi
