#!/usr/bin/env bash
# run_scenario.sh KESTREL DATA SCRIPT: runs one headless scenario in a fresh copy of the data set.
# Header lines of the script: "#! args: ..." extra arguments, "#! exit: N" expected status,
# "#! setup: CMD" a shell command run in the fresh folder before the game starts,
# "#! after: CMD" one run there after the game has ended, which must succeed,
# "#! stderr: TEXT" text that must appear in what the game writes to stderr.
set -uo pipefail
kestrel=$1 data=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
rm -f "$work/Data/.complete"
args=$(sed -n 's/^#! args: //p' "$script" | tr '\n' ' ')
expected=$(sed -n 's/^#! exit: //p' "$script" | head -n1)
expected=${expected:-0}
while IFS= read -r cmd; do
  (cd "$work" && eval "$cmd") || { echo "setup failed: $cmd"; exit 1; }
done < <(sed -n 's/^#! setup: //p' "$script")
# shellcheck disable=SC2086
# stderr goes straight to a file, so the checks below read all of it once the game has ended;
# it is shown afterwards for the test log.
"$kestrel" --headless --root "$work" --script "$script" --trace "$work/trace.txt" $args 2> "$work/stderr.txt"
status=$?
cat "$work/stderr.txt" >&2
while IFS= read -r want; do
  grep -qF -- "$want" "$work/stderr.txt" || { echo "stderr lacks: $want"; cat "$work/stderr.txt"; exit 1; }
done < <(sed -n 's/^#! stderr: //p' "$script")
# "#! trace: TEXT" lines must each appear in the trace (fixed strings).
while IFS= read -r want; do
  grep -qF -- "$want" "$work/trace.txt" || { echo "trace lacks: $want"; echo "--- trace ---"; tail -n 40 "$work/trace.txt"; exit 1; }
done < <(sed -n 's/^#! trace: //p' "$script")
while IFS= read -r unwanted; do
  if grep -qF -- "$unwanted" "$work/trace.txt"; then echo "trace has: $unwanted"; exit 1; fi
done < <(sed -n 's/^#! no-trace: //p' "$script")
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected"
  [ -f "$work/trace.txt" ] && tail -n 40 "$work/trace.txt"
  exit 1
fi
while IFS= read -r cmd; do
  (cd "$work" && eval "$cmd") || { echo "after the run this fails: $cmd"; exit 1; }
done < <(sed -n 's/^#! after: //p' "$script")
echo "scenario passed"
