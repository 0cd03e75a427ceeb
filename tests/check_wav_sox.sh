#!/usr/bin/env bash
# check_wav_sox.sh DIR: every WAV file in DIR must be read by sox without a complaint,
# as integer PCM. Exit 77 (skipped) without sox.
set -uo pipefail
dir=$1
command -v sox > /dev/null || { echo "sox is not installed: skipped"; exit 77; }
shopt -s nullglob
files=("$dir"/*.WAV)
[ ${#files[@]} -gt 0 ] || { echo "no WAV files in $dir"; exit 1; }
err=$(mktemp)
trap 'rm -f "$err"' EXIT
failed=0
for file in "${files[@]}"; do
  info=$(sox --info "$file" 2> "$err")
  status=$?
  if [ "$status" -ne 0 ] || [ -s "$err" ]; then
    echo "$(basename "$file"): sox says: $(cat "$err")"; failed=1; continue
  fi
  if ! grep -qE "Sample Encoding: ([0-9]+-bit )?(Signed|Unsigned) Integer PCM" <<< "$info"; then
    echo "$(basename "$file"): not integer PCM"; failed=1; continue
  fi
  # Decoding the whole file must not complain either (a data chunk longer than the file would).
  if sox "$file" -n stat 2>&1 | grep -qi "warn\|fail\|error"; then
    echo "$(basename "$file"): sox could not decode it cleanly"; failed=1; continue
  fi
  echo "$(basename "$file"): $(grep -E "Channels|Sample Rate|Duration" <<< "$info" | tr -s ' ' | tr '\n' ' ')"
done
exit $failed
