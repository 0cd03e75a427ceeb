#!/usr/bin/env bash
# with_xvfb.sh COMMAND [ARGS...]: runs a command on a fresh Xvfb server of its own
# (XVFB_SCREEN, default 1280 x 1024 x 24), then stops the server. Each server takes a display
# number drawn at random from a wide range, so checks that run side by side never meet: with
# the lowest free number (as "xvfb-run -a" or -displayfd alone pick), a new server can take the
# number of one that is still shutting down, and a client can reach the old one. Exit 77
# (skipped) without Xvfb.
set -uo pipefail
command -v Xvfb > /dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
fifo_dir=$(mktemp -d)
server=""
trap '[ -n "$server" ] && { kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; }; rm -rf "$fifo_dir"' EXIT
number=""
for _ in $(seq 20); do
  candidate=$((1000 + (RANDOM * 32768 + RANDOM) % 30000))
  rm -f "$fifo_dir/display"
  mkfifo "$fifo_dir/display"
  Xvfb ":$candidate" -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
    3> "$fifo_dir/display" 2> "$fifo_dir/log" &
  server=$!
  # The server writes its display number once it is ready for clients; a server that cannot
  # have this number ends, and the read meets the end of the pipe.
  if read -r -t 60 number < "$fifo_dir/display" && [ "$number" = "$candidate" ]; then break; fi
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  server="" number=""
done
[ -n "$number" ] || { echo "Xvfb did not start"; cat "$fifo_dir/log"; exit 1; }
DISPLAY=":$number" "$@"
