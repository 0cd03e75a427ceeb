#!/usr/bin/env bash
# linux_and_windows_agree.sh LINUX_KESTREL WINDOWS_KESTREL DATA CHECK: the Linux and the
# Windows program (the latter started through wine) must agree.
#   title-frame  the title frame taken headless at the same tick is the same in every pixel;
#   saved-game   a game saved by one loads in the other with every saved value, both ways,
#                and the two programs write the same bytes into the slot.
set -uo pipefail
# shellcheck disable=SC2034  # linux and windows are read through ${!side}, ${!writer}, ${!reader}
linux=$1 windows=$2 data=$3 check=$4
here=$(cd "$(dirname "$0")" && pwd)
scenario=$here/../scenario
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() {  # fresh NAME: a folder with its own copy of the data set
  mkdir -p "$work/$1" && cp -r "$data" "$work/$1/Data" && rm -f "$work/$1/Data/.complete"
}

case $check in
  title-frame)
    printf 'tick 200\nscreenshot title.png\n' > "$work/title.kst"
    for side in linux windows; do
      fresh $side
      "${!side}" --headless --root "$work/$side" --script "$work/title.kst" || { echo "$side run failed"; exit 1; }
    done
    python3 "$here/png_pixels.py" "$work/linux/title.png" "$work/windows/title.png"
    ;;
  saved-game)
    saved='^(screenState|gameInProgress|gameMode|score|money|energy|ships|specials|speedPower|shieldPower|rocketPower|laserPower|equipment|playerX|playerY|viewX|viewY|currentPlanet|missionIndex|missionActive|planetsDone|planetStock) '
    for pair in "linux windows" "windows linux"; do
      read -r writer reader <<< "$pair"
      fresh "$writer-to-$reader"
      folder=$work/$writer-to-$reader
      "${!writer}" --headless --root "$folder" --tick-ms 41 --script "$scenario/campaign/round_trip_fly.steps" ||
        { echo "the $writer program could not fly and save"; exit 1; }
      cp "$folder/Data/SaveGame/Game1.sav" "$work/$writer.sav"
      "${!reader}" --headless --root "$folder" --script "$scenario/campaign/round_trip.kst" ||
        { echo "the $reader program did not load what the $writer program saved"; exit 1; }
      [ "$(grep -cE "$saved" "$folder/flown.txt")" = 22 ] || { echo "flown.txt lacks saved values"; exit 1; }
      diff <(grep -E "$saved" "$folder/flown.txt") <(grep -E "$saved" "$folder/loaded.txt") ||
        { echo "written by $writer, loaded by $reader: the values differ"; exit 1; }
      echo "saved by $writer, loaded by $reader: every saved value the same"
    done
    cmp "$work/linux.sav" "$work/windows.sav" || { echo "the two programs wrote different slots"; exit 1; }
    echo "both wrote the same $(stat -c %s "$work/linux.sav") bytes"
    ;;
  *) echo "unknown check $check"; exit 2 ;;
esac
