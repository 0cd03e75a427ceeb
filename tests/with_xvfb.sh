#!/usr/bin/env bash
# with_xvfb.sh COMMAND [ARGS...]: runs a command on a fresh Xvfb server of its own, 640 x 480
# and larger screens alike, then stops the server. The server picks a free display number
# itself (-displayfd), so checks that run side by side never race for one, as two
# "xvfb-run -a" started at once can. Exit 77 (skipped) without Xvfb.
set -uo pipefail
command -v Xvfb > /dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
fifo_dir=$(mktemp -d)
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3> "$fifo_dir/display" 2> "$fifo_dir/log" &
server=$!
# The server writes its display number once it is ready for clients.
read -r -t 60 number < "$fifo_dir/display" || { echo "Xvfb did not start"; cat "$fifo_dir/log"; exit 1; }
DISPLAY=":$number" "$@"
