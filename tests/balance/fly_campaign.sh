#!/usr/bin/env bash
# fly_campaign.sh AUTOPILOT DATA OUT DIFFICULTY VARIANT PLAN: one whole campaign with the shop
# plan PLAN (guns or shield), from the title menu on, its result lines written to OUT. Fails
# when the game could not be driven.
set -uo pipefail
autopilot=$1 data=$2 out=$3 difficulty=$4 variant=$5 plan=$6
if ! "$autopilot" --data "$data" --difficulty "$difficulty" --campaign --shop-plan "$plan" --variant "$variant" > "$out.tmp"; then
  echo "the campaign on $difficulty, variant $variant, shop plan $plan, could not be flown"
  cat "$out.tmp"
  exit 1
fi
mv "$out.tmp" "$out"
cat "$out"
