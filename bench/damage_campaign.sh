#!/usr/bin/env bash
# damage_campaign.sh KESTREL DATA [DRIVE]: damages one file of the data set or of the player's
# folder at a time, in nine ways, and plays a short game headless on it (a new game, a mission
# flown, the planet screen's load dialog, which reads every saved game). Counts the runs, the
# faults (a hang past HANG_SECONDS, 30 s, a death by a signal, a sanitizer report) and the lost files (a file
# outside the game's folder written through a link, or a saved game of another slot changed).
#   FILTER=REGEX  only the files whose name matches; WAYS="fifo zero ..." only those ways
#   MEMORY_KB=N   the game's address space cap (default 4 GB; 0 for none, as a sanitizer build needs):
#                 a read without end then ends in an abort rather than in the machine's memory
# The nine ways: fifo (a FIFO), zero (a link to /dev/zero), folder, truncated (half the file),
# oversize (70 MB), empty, random (random bytes of the same length), loop (a link to itself),
# unreadable (mode 000, the game run as nobody).
set -uo pipefail
kestrel=$(readlink -f "$1") data=$(readlink -f "$2")
drive=${3:-$(dirname "$0")/../tests/demos/drive/mission_flight.kst}
ways=${WAYS:-fifo zero folder truncated oversize empty random loop unreadable}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
{ cat "$drive"; printf 'click 60 320\ntick 5\npress ESCAPE\ntick 5\n'; } > "$work/drive.kst"
chmod 644 "$work/drive.kst"

# The player's files of a game folder: the settings and three saved games.
seed_player_files() {
  printf 'Sound 1\nMusic 1\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n' > "$1/Kestrel.cfg"
  printf 'Fire D\nMusicVolume 8\nSoundVolume 10\n' > "$1/Controls.cfg"
  for slot in 1 2 3; do head -c 487 /dev/urandom > "$1/Data/SaveGame/Game$slot.sav"; done
}

template="$work/template"
mkdir -p "$template"
cp -r "$data" "$template/Data"
rm -f "$template/Data/.complete"
mkdir -p "$template/Data/SaveGame"
seed_player_files "$template"
mapfile -t files < <(cd "$template" && find Data -type f | sort; echo Kestrel.cfg; echo Controls.cfg)

# The sums of the saved games other than the damaged file (never read: it may be a FIFO).
other_slots() {
  local slot
  for slot in 1 2 3; do
    [ "Data/SaveGame/Game$slot.sav" = "$2" ] || md5sum < "$1/Data/SaveGame/Game$slot.sav"
  done
}

runs=0 hangs=0 crashes=0 sanitizer=0 lost=0 went_on=0 refused=0
damage() {  # damage WAY FILE (in the game folder)
  local way=$1 file=$2
  case $way in
  fifo) rm -f "$file" && mkfifo "$file" ;;
  zero) rm -f "$file" && ln -s /dev/zero "$file" ;;
  folder) rm -f "$file" && mkdir "$file" ;;
  truncated) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
  oversize) truncate -s 70M "$file" ;;
  empty) : > "$file" ;;
  random) head -c "$(stat -c %s "$file")" /dev/urandom > "$file.r" && mv "$file.r" "$file" ;;
  loop) rm -f "$file" && ln -s "$(basename "$file")" "$file" ;;
  unreadable) chmod 000 "$file" ;;
  esac
}

for file in "${files[@]}"; do
  [[ -n ${FILTER:-} && ! $file =~ $FILTER ]] && continue
  for way in $ways; do
    game="$work/game"
    rm -rf "$game" "$work/outside"
    cp -r "$template" "$game"
    echo "outside the game" > "$work/outside"
    # A link left where a write's temporary goes, pointing outside: it must never be written.
    ln -s "$work/outside" "$game/Kestrel.cfg.new"
    ln -s "$work/outside" "$game/Data/SaveGame/Game2.sav.new"
    damage "$way" "$game/$file"
    others=$(other_slots "$game" "$file")
    runner=()
    if [ "$way" = unreadable ]; then
      chown -R nobody "$game"
      runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    runs=$((runs + 1))
    (
      [ "${MEMORY_KB:-4194304}" -gt 0 ] && ulimit -S -v "${MEMORY_KB:-4194304}"
      ASAN_OPTIONS=detect_leaks=0:exitcode=99 UBSAN_OPTIONS=halt_on_error=1:exitcode=98 \
        exec timeout -s KILL "${HANG_SECONDS:-30}" "${runner[@]}" "$kestrel" --headless --root "$game" \
        --script "$work/drive.kst" --tick-ms 5 > /dev/null 2> "$work/stderr"
    )
    status=$?
    what=""
    if [ "$status" -eq 137 ]; then
      hangs=$((hangs + 1)) what=hang
    elif [ "$status" -eq 99 ] || [ "$status" -eq 98 ] || grep -q "Sanitizer" "$work/stderr"; then
      sanitizer=$((sanitizer + 1)) what=sanitizer
    elif [ "$status" -gt 128 ]; then
      crashes=$((crashes + 1)) what="signal $((status - 128))"
    elif [ "$status" -le 1 ]; then
      went_on=$((went_on + 1))
    else
      refused=$((refused + 1))
    fi
    if [ "$(cat "$work/outside" 2> /dev/null)" != "outside the game" ] ||
      [ "$(other_slots "$game" "$file")" != "$others" ]; then
      lost=$((lost + 1)) what="$what lost"
    fi
    [ -n "$what" ] && echo "FAULT $file $way: $what (status $status)"
  done
done
echo "runs $runs, faults $((hangs + crashes + sanitizer)) (hangs $hangs, crashes $crashes, sanitizer $sanitizer)," \
  "lost files $lost; the game went on in $went_on, ended with a message in $refused"
[ $((hangs + crashes + sanitizer + lost)) -eq 0 ]
