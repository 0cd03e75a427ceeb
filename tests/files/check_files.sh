#!/usr/bin/env bash
# check_files.sh KESTREL DATA DRIVE CASE: the files the game writes and the script it reads, as
# the player's road reaches them (the program itself, headless).
#   script_refused   --script naming a folder, a FIFO, /dev/zero or a file over 64 MB: status 2 at once
#   record_script    --record naming the --script file: status 2, the script untouched
#   full_disk        a screenshot and a recording on a full disk: no file, the message, no number
#                    used, the older recording whole, status 2 (skipped where tmpfs cannot be mounted)
#   screenshot_kill  killed at random while saving screenshots: every picture left is whole
#   recording_kill   killed at random while recording over an older recording: it stays whole
# DRIVE is a driving script that flies a mission (tests/demos/drive/mission_flight.kst).
set -uo pipefail
kestrel=$1 data=$2 drive=$3 case=$4
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A fresh game folder below $1 with the data set linked into it.
new_game() {
  mkdir -p "$1"
  ln -sfn "$data" "$1/Data"
}

# The last 12 bytes of a whole PNG: the IEND chunk and its CRC.
png_whole() { [ "$(tail -c 12 "$1" | od -An -tx1 | tr -d ' \n')" = "0000000049454e44ae426082" ]; }

case $case in
script_refused)
  new_game "$work/g"
  mkdir "$work/folder.kst"
  mkfifo "$work/fifo.kst"
  truncate -s $((64 * 1024 * 1024 + 1)) "$work/huge.kst"
  for script in "$work/folder.kst" "$work/fifo.kst" /dev/zero "$work/huge.kst"; do
    start=$(date +%s%N)
    timeout 10 "$kestrel" --headless --root "$work/g" --script "$script" 2> "$work/err"
    status=$?
    took=$((($(date +%s%N) - start) / 1000000))
    [ "$status" -eq 2 ] || fail "--script $script: status $status, not 2"
    grep -q "cannot read the script" "$work/err" || fail "--script $script: no message: $(cat "$work/err")"
    [ "$took" -lt 1000 ] || fail "--script $script took $took ms"
  done
  ;;
record_script)
  new_game "$work/g"
  cp "$drive" "$work/drive.kst"
  before=$(md5sum < "$work/drive.kst")
  for same in "$work/drive.kst" "$work/g/../drive.kst"; do
    "$kestrel" --headless --root "$work/g" --script "$work/drive.kst" --record "$same" 2> "$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "--record $same: status $status, not 2"
    grep -q "names the --script file" "$work/err" || fail "no message: $(cat "$work/err")"
  done
  [ "$(md5sum < "$work/drive.kst")" = "$before" ] || fail "the script was written over"
  ;;
full_disk)
  mkdir "$work/disk"
  if ! mount -t tmpfs -o size=256k tmpfs "$work/disk" 2> /dev/null; then
    echo "SKIP: cannot mount a small tmpfs here"
    exit 77
  fi
  mounted="$work/disk"
  new_game "$work/disk/g"
  g="$work/disk/g"
  printf 'tick 3\npress F11\ntick 3\n' > "$work/shot.kst"
  # The settings files first, so the filler below leaves no room for anything more.
  "$kestrel" --headless --root "$g" --script "$work/shot.kst" --trace "$work/trace0" 2> /dev/null
  grep -q "screenshot Screenshots/kestrel-0001.png" "$work/trace0" || fail "no screenshot on a free disk"
  rm -f "$g/Screenshots/kestrel-0001.png"
  printf '# an older recording\ntick 3\n' > "$g/older.kst"
  dd if=/dev/zero of="$work/disk/filler" bs=1k count=1024 2> /dev/null
  "$kestrel" --headless --root "$g" --script "$work/shot.kst" --trace "$work/trace1" 2> "$work/err1"
  [ $? -eq 0 ] || fail "the screenshot on a full disk ended the game"
  grep -q "msgbox Kestrel: No screenshot was saved" "$work/trace1" || fail "no notice of the failed screenshot"
  [ -z "$(ls -A "$g/Screenshots")" ] || fail "a failed screenshot left $(ls "$g/Screenshots")"
  "$kestrel" --headless --root "$g" --script "$drive" --record "$g/older.kst" 2> "$work/err2"
  status=$?
  [ "$status" -ne 0 ] || fail "a recording that could not be written ended with status 0"
  grep -q "cannot write the recording" "$work/err2" || fail "no message: $(cat "$work/err2")"
  [ "$(cat "$g/older.kst")" = "$(printf '# an older recording\ntick 3')" ] || fail "the older recording changed"
  [ ! -e "$g/older.kst.partial" ] || fail "the failed recording left its temporary"
  rm -f "$work/disk/filler"
  "$kestrel" --headless --root "$g" --script "$work/shot.kst" --trace "$work/trace2" 2> /dev/null
  grep -q "screenshot Screenshots/kestrel-0001.png" "$work/trace2" || fail "the failed screenshot used up a number"
  ;;
screenshot_kill)
  new_game "$work/g"
  { echo "tick 3"; for _ in $(seq 400); do echo "press F11"; echo "tick 2"; done; } > "$work/shots.kst"
  rounds=${ROUNDS:-60} broken=0
  for round in $(seq "$rounds"); do
    "$kestrel" --headless --root "$work/g" --script "$work/shots.kst" 2> /dev/null &
    pid=$!
    sleep "0.$((RANDOM % 400 + 20))"
    kill -9 "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    for png in "$work/g"/Screenshots/*.png; do
      [ -e "$png" ] || continue
      png_whole "$png" || {
        echo "round $round: $png is not whole ($(stat -c %s "$png") bytes)"
        broken=$((broken + 1))
      }
    done
    rm -f "$work/g"/Screenshots/*.png
  done
  echo "screenshot kill: $rounds rounds, $broken pictures not whole"
  [ "$broken" -eq 0 ] || fail "$broken screenshots not whole"
  ;;
recording_kill)
  new_game "$work/g"
  # The flight, then five minutes of the clock on the planet screen: a run of a second or two.
  { cat "$drive"; echo "wait 300000"; } > "$work/long.kst"
  "$kestrel" --headless --root "$work/g" --script "$work/long.kst" --tick-ms 5 --record "$work/older.kst" 2> /dev/null ||
    fail "the first recording failed"
  cp "$work/older.kst" "$work/older.copy"
  rounds=${ROUNDS:-60} lost=0 finished=0 partial=0
  for round in $(seq "$rounds"); do
    # Another random state, so that a recording that did finish is told from the older one.
    { echo "set randomState $round"; cat "$work/long.kst"; } > "$work/drive.kst"
    "$kestrel" --headless --root "$work/g" --script "$work/drive.kst" --tick-ms 5 --record "$work/older.kst" 2> /dev/null &
    pid=$!
    sleep "$((RANDOM % 2)).$((RANDOM % 900 + 100))"
    kill -9 "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    [ -e "$work/older.kst.partial" ] && partial=$((partial + 1))
    if ! cmp -s "$work/older.kst" "$work/older.copy"; then
      # Only a recording that ran to its end may stand in the older one's place.
      if tail -n 1 "$work/older.kst" | grep -q '^expect '; then
        finished=$((finished + 1))
        cp "$work/older.kst" "$work/older.copy"
      else
        echo "round $round: the recording is cut off ($(wc -l < "$work/older.kst") lines)"
        lost=$((lost + 1))
        cp "$work/older.copy" "$work/older.kst"
      fi
    fi
  done
  echo "recording kill: $rounds rounds, $lost recordings lost, $finished finished, $partial left a .partial"
  [ "$lost" -eq 0 ] || fail "$lost recordings lost"
  ;;
*) fail "unknown case $case" ;;
esac
echo "passed: $case"
