#!/usr/bin/env bash
# soak_campaign.sh AUTOPILOT DATA: a whole campaign on "Medium" with the guns-first shop plan. Passes when
# the autopilot exits 0 having flown and won all sixteen missions, and its error output holds
# no report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer.
set -uo pipefail
autopilot=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Leaks are reported at exit; undefined behaviour is reported and the run stops at the first.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$autopilot" --data "$data" --difficulty medium --campaign --shop-plan guns > "$work/out.txt" 2> "$work/err.txt"
status=$?
cat "$work/out.txt"
failed=0
if [ $status -ne 0 ]; then
  echo "the autopilot exited with $status"
  failed=1
fi
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer' "$work/err.txt"; then
  echo "a sanitizer reported:"
  failed=1
fi
[ $failed = 0 ] || cat "$work/err.txt"
for mission in $(seq 1 16); do
  if ! grep -q "^mission=$mission .* won=1 " "$work/out.txt"; then
    echo "mission $mission was not flown and won"
    failed=1
  fi
done
exit $failed
