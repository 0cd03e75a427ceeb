#!/usr/bin/env bash
# run_window_script.sh KESTREL DATA SCRIPT: runs a script with the real backend (SDL on
# Linux, Win32 under wine) in a window on an Xvfb server of its own, in a fresh copy of the
# data set, on the real clock. The game must end with status 0 and leave every screenshot
# the script asked for. Header lines "#! args: ..." replace the default --windowed. Exit 77
# (skipped) without Xvfb.
set -uo pipefail
kestrel=$1 data=$2 script=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
# The X libraries keep a little memory for the whole run; that is not the game's to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
args=$(sed -n 's/^#! args: //p' "$script" | tr '\n' ' ')
# shellcheck disable=SC2086
XVFB_SCREEN=1024x768x24 "$here/../with_xvfb.sh" "$kestrel" ${args:---windowed} --root "$work" --script "$script"
status=$?
[ "$status" -eq 77 ] && exit 77
if [ "$status" -ne 0 ]; then echo "exit status $status, expected 0"; exit 1; fi
while IFS= read -r shot; do
  [ "$(head -c 8 "$work/$shot" 2> /dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "no picture $shot"; exit 1; }
done < <(sed -n 's/^screenshot //p' "$script")
echo "window script passed"
