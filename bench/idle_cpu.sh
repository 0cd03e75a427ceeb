#!/usr/bin/env bash
# idle_cpu.sh [KESTREL] [SECONDS] [GAME ARGS...]: the CPU the title costs with the rotating
# pointer and with a still one. Starts the two games at the same time, each on its own
# Xvfb (1600 x 1000 unless KESTREL_BENCH_SCREEN says otherwise), lets them settle, reads
# their CPU time (and their X servers') from /proc over SECONDS (default 20), and prints
# both and the ratio. Best with a release build: scripts/setup.sh, then
#   bench/idle_cpu.sh build/kestrel 20 --fullscreen
set -euo pipefail
kestrel=$(realpath "${1:-build/kestrel}")
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
game_args=("$@")
screen=${KESTREL_BENCH_SCREEN:-1600x1000x24}
data=$(dirname "$kestrel")/Data
command -v Xvfb > /dev/null || { echo "Xvfb is not installed (apt-get install xvfb)"; exit 77; }
[ -d "$data" ] || { echo "no data set at $data: build first"; exit 1; }
work=$(mktemp -d)
pids=()
cleanup() {
  # The games first, while their X servers still answer; then the servers.
  for name in rotating still; do
    if [ -s "$work/$name/game.pid" ]; then kill "$(cat "$work/$name/game.pid")" 2> /dev/null || true; fi
  done
  sleep 1
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# CPU ticks (user + system) a process has used so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

start_game() {  # NAME ROTATEMOUSE
  local dir=$work/$1
  mkdir -p "$dir"
  cp -r "$data" "$dir/Data"
  # Sound off in both: only the picture is measured.
  printf 'Sound 0\nMusic 0\nRotateMouse %s\nWindowColor 1\nTranspWin 0\n' "$2" > "$dir/Kestrel.cfg"
  Xvfb -displayfd 3 -screen 0 "$screen" -br -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.log" &
  echo $! > "$dir/xvfb.pid"
  pids+=("$!")
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  [ -s "$dir/display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
  DISPLAY=:$(cat "$dir/display") "$kestrel" --root "$dir" "${game_args[@]}" > "$dir/game.log" 2>&1 &
  echo $! > "$dir/game.pid"
  pids+=("$!")
}

start_game rotating 0
start_game still 1
sleep 3  # start-up and the title's first frames are not what is measured
declare -A before after
for name in rotating still; do
  before[$name]=$(ticks "$(cat "$work/$name/game.pid")")
  before[x$name]=$(ticks "$(cat "$work/$name/xvfb.pid")")
done
sleep "$seconds"
for name in rotating still; do
  after[$name]=$(ticks "$(cat "$work/$name/game.pid")")
  after[x$name]=$(ticks "$(cat "$work/$name/xvfb.pid")")
done
hz=$(getconf CLK_TCK)
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'; }
rotating=$(percent $((after[rotating] - before[rotating])))
still=$(percent $((after[still] - before[still])))
echo "game: $(basename "$kestrel") ${game_args[*]} on Xvfb $screen, ${seconds} s, load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "title, rotating pointer: ${rotating}% of a core (its X server $(percent $((after[xrotating] - before[xrotating])))%)"
echo "title, still pointer:    ${still}% of a core (its X server $(percent $((after[xstill] - before[xstill])))%)"
awk -v r="$rotating" -v s="$still" 'BEGIN { if (s > 0) printf "ratio rotating / still: %.2f\n", r / s; else print "ratio: still pointer used no measurable CPU" }'
