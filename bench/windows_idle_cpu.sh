#!/usr/bin/env bash
# windows_idle_cpu.sh [KESTREL_EXE] [KESTREL] [SECONDS]: the CPU the idle title costs in the
# Windows program under wine, beside the Linux program, measured at the same time, and the
# Linux window in a flight. Each game runs windowed on an Xvfb server of its own; the CPU time
# (user + system, from /proc) over SECONDS (default 20) is counted for the Linux game, and for
# kestrel.exe together with every process of its wine prefix (wineserver, services, explorer).
# Best with release builds: scripts/setup.sh and scripts/build-windows.sh, then
#   bench/windows_idle_cpu.sh build-windows/kestrel.exe build/kestrel 20
set -euo pipefail
exe=$(realpath "${1:-build-windows/kestrel.exe}")
kestrel=$(realpath "${2:-build/kestrel}")
seconds=${3:-20}
data=$(dirname "$kestrel")/Data
for tool in Xvfb wine; do command -v "$tool" > /dev/null || { echo "$tool is not installed"; exit 77; }; done
[ -d "$data" ] || { echo "no data set at $data: build first"; exit 1; }
work=$(mktemp -d)
# Only wine's own processes have the prefix in their environment: they are counted by it.
WINEPREFIX=$work/wineprefix
wine_env=(env WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
servers=() games=()
cleanup() {
  trap - EXIT
  for pid in "${games[@]}"; do kill "$pid" 2> /dev/null || true; done
  "${wine_env[@]}" wineserver -k 2> /dev/null || true
  sleep 1
  for pid in "${servers[@]}"; do kill -KILL "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Times a process's threads were switched out (woken again afterwards), all its threads together.
switches() { { cat /proc/"$1"/task/*/status 2> /dev/null || true; } | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2> /dev/null || echo 0; }
# Every process of the wine prefix: its environment names the prefix.
wine_processes() {
  for environ in /proc/[0-9]*/environ; do
    [ -r "$environ" ] || continue
    [[ $'\n'$(tr '\0' '\n' < "$environ" 2> /dev/null)$'\n' == *$'\n'"WINEPREFIX=$WINEPREFIX"$'\n'* ]] &&
      basename "$(dirname "$environ")"
  done
}

start_server() {  # NAME: sets display (not in a subshell, which would run the trap)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/$1.display" 2> /dev/null &
  servers+=("$!")
  for _ in $(seq 100); do [ -s "$work/$1.display" ] && break; sleep 0.05; done
  display=:$(cat "$work/$1.display")
}

folder() {  # NAME: a game folder with sound off
  mkdir -p "$work/$1"
  cp -r "$data" "$work/$1/Data"
  printf 'Sound 0\nMusic 0\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n' > "$work/$1/Kestrel.cfg"
}

mkdir -p "$WINEPREFIX"
"${wine_env[@]}" wineserver -p
folder wine && folder linux && folder flight
start_server wine
# The prefix is made before anything is measured, on the game's display: wine's desktop keeps
# the display of the prefix's first program.
DISPLAY=$display "${wine_env[@]}" wine "$exe" --version > /dev/null
DISPLAY=$display "${wine_env[@]}" wine "$exe" --windowed --root "$work/wine" > "$work/wine.log" 2>&1 &
games+=("$!")
start_server linux
DISPLAY=$display "$kestrel" --windowed --root "$work/linux" > /dev/null 2>&1 &
games+=("$!")
linux=$!
# The flight: a script that starts the first mission and then only waits, on the real clock.
printf 'tick 5\nclick 100 330\nclick 370 310\ntick 5\nclick 390 400\ntick 5\nwait 600000\n' > "$work/flight.kst"
start_server flight
DISPLAY=$display "$kestrel" --windowed --root "$work/flight" --script "$work/flight.kst" \
  > /dev/null 2>&1 &
games+=("$!")
flight=$!
sleep 8  # start-up and the first frames are not measured

sum() { local total=0 pid; for pid in "$@"; do total=$((total + $(ticks "$pid"))); done; echo "$total"; }
mapfile -t wine_pids < <(wine_processes 2> /dev/null)
# kestrel.exe itself: the one of them started from the program's path.
exe_pid=0
for pid in $(pgrep -f -- "$exe"); do [[ " ${wine_pids[*]} " == *" $pid "* ]] && exe_pid=$pid; done
before_wine=$(sum "${wine_pids[@]}") before_linux=$(ticks "$linux") before_flight=$(ticks "$flight")
declare -A woken
for name in exe_pid linux flight; do woken[$name]=$(switches "${!name}"); done
sleep "$seconds"
after_wine=$(sum "${wine_pids[@]}")
after_linux=$(ticks "$linux") after_flight=$(ticks "$flight")
for name in exe_pid linux flight; do woken[$name]=$((($(switches "${!name}") - woken[$name]) / seconds)); done
hz=$(getconf CLK_TCK)
share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f%%", 100 * t / hz / s }'; }
echo "over ${seconds}s, % of one core (load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "  title under wine (kestrel.exe and ${#wine_pids[@]} wine processes): $(share $((after_wine - before_wine))), kestrel.exe switched ${woken[exe_pid]}/s"
echo "  title, Linux window:        $(share $((after_linux - before_linux))), switched ${woken[linux]}/s"
echo "  flight, Linux window:       $(share $((after_flight - before_flight))), switched ${woken[flight]}/s"
