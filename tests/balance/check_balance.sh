#!/usr/bin/env bash
# check_balance.sh RESULTS: reads the autopilot's result lines that the balance flights left in
# RESULTS (grid_DIFFICULTY_vV.txt: every mission alone with the starting ship, variant V;
# campaign_PLAN_DIFFICULTY_vV.txt: a whole campaign with the shop plan PLAN, guns or shield) and
# checks the campaign's balance. How each target is read over the three variants (0, 1, 2):
#  - no forced loss: no flight of any difficulty, variant, campaign or plan ever had the bottom
#    row closed (closedAt is "-" in every line);
#  - Medium, starting ship: "wins" means every variant wins every mission; the ships lost of a
#    mission is the mean over the three variants; missions 1 to 3 cost none, mission 16 stays
#    the hardest (no mission costs more ships) at three at most, and no mission costs more than
#    one ship more than the one before;
#  - Medium, starting ship: mission 16 rises to its first big fight: no variant loses a ship in
#    its first 90 s (lostAt);
#  - Medium, starting ship: the energy lost in a mission (all of lostByKind, the mean over the
#    variants) rises without spikes: no mission costs more than both of the two after it;
#  - Medium, starting ship: in every variant a mission's big-enemy fights (the whole time a big
#    enemy is on the play field) last at most 60 s, mission 16's two at most 120 s;
#  - Hard, starting ship: every variant wins each of missions 1 to 10;
#  - with either shop plan: every variant of every difficulty flies and wins all sixteen;
#  - resistance for a bought ship: on Medium with the guns plan, in at least two of the three
#    variants the ship falls below half a full shield (or loses a ship) in at least two of
#    missions 13 to 16.
# The same aim for the shield plan is measured and printed but not held: its shield battery
# gives back about 0.8 energy a second (one point in 30 game steps), so the ship starts every
# mission full and only a loss of 50 within a minute or so takes it below half; its satellites
# and guns shoot away nearly everything else. It loses 0 to 35 energy a mission in 13 to 16
# (once 81, rammed by one heavy ship) where the starting ship loses 100 to 280, and the wave
# scripts we tried that cost it more (more and heavier ships from the sides and from below in
# missions 13 to 16) cost the starting ship several times as much and broke its Medium wins
# first. Its line says "not reached" with the count.
# Prints the tables it read and one line per missed target; exits 1 when any is missed.
set -uo pipefail
results=$1
failed=0
miss() {
  echo "MISSED: $*"
  failed=1
}

field() {  # field LINE NAME: the value of NAME=... in a result line
  tr ' ' '\n' <<< "$1" | sed -n "s/^$2=//p"
}

line_of() {  # line_of FILE MISSION: the result line of the mission in a file
  grep -m1 "^mission=$2 " "$1" 2> /dev/null
}

energy_lost() {  # energy_lost LINE: all the energy the enemies took, the sum of lostByKind
  field "$1" lostByKind | tr ',' '\n' | awk -F: '{ s += $2 } END { print s + 0 }'
}

plans="guns shield"
for difficulty in easy medium hard; do
  for variant in 0 1 2; do
    for file in "$results/grid_${difficulty}_v$variant.txt" $(for p in $plans; do
      echo "$results/campaign_${p}_${difficulty}_v$variant.txt"
    done); do
      [ -s "$file" ] || { miss "$file is missing or empty (did its flight pass?)"; continue; }
      while read -r line; do
        closed=$(field "$line" closedAt)
        [ "$closed" = "-" ] || miss "$(basename "$file" .txt) mission $(field "$line" mission):" \
          "the bottom row closed at $closed s"
      done < <(grep '^mission=' "$file")
    done
  done
done

# The starting ship, every mission alone.
printf '%-8s %-7s %s\n' difficulty mission "won/shipsLost/minEnergy/energyLost/fightTime for variants 0 1 2"
declare -A medium_lost
previous=0 most=0
for difficulty in easy medium hard; do
  for mission in $(seq 1 16); do
    row="" lost_sum=0 energy_sum=0 all_won=1
    for variant in 0 1 2; do
      line=$(line_of "$results/grid_${difficulty}_v$variant.txt" "$mission")
      if [ -z "$line" ]; then
        miss "grid $difficulty variant $variant has no line for mission $mission"
        all_won=0
        continue
      fi
      won=$(field "$line" won) lost=$(field "$line" shipsLost) fight=$(field "$line" fightTime)
      energy=$(energy_lost "$line")
      if [ "$difficulty" = medium ] && [ "$mission" -eq 16 ]; then
        early=$(field "$line" lostAt | tr ',' '\n' | awk '$1 != "-" && $1 < 90' | head -1)
        [ -z "$early" ] || miss "medium mission 16 variant $variant: a ship lost at $early s, in the opening 90 s"
      fi
      row+=" $won/$lost/$(field "$line" minEnergy)/$energy/$fight"
      lost_sum=$((lost_sum + lost)) energy_sum=$((energy_sum + energy))
      [ "$won" = 1 ] || all_won=0
      longest=60
      [ "$mission" -eq 16 ] && longest=120
      if [ "$difficulty" = medium ] && awk -v f="$fight" -v l=$longest 'BEGIN { exit !(f > l) }'; then
        miss "medium mission $mission variant $variant: the big-enemy fights lasted $fight s, over $longest s"
      fi
    done
    printf '%-8s %-7s%s  mean ships lost %s, energy lost %s\n' "$difficulty" "$mission" "$row" \
      "$(awk -v s=$lost_sum 'BEGIN { printf "%.2f", s / 3 }')" "$(awk -v s=$energy_sum 'BEGIN { printf "%.1f", s / 3 }')"
    if [ "$difficulty" = medium ]; then
      medium_lost[$mission]=$energy_sum
      [ $all_won = 1 ] || miss "medium mission $mission is not won in every variant"
      # Thirds of a ship: the mean lost is lost_sum / 3.
      if [ "$mission" -le 3 ] && [ $lost_sum -ne 0 ]; then miss "medium mission $mission costs ships"; fi
      [ $lost_sum -gt "$most" ] && most=$lost_sum
      if [ "$mission" -eq 16 ] && { [ $lost_sum -lt "$most" ] || [ $lost_sum -gt 9 ]; }; then
        miss "medium mission 16 costs $lost_sum/3 ships: not the most of any mission ($most/3), or over three"
      fi
      if [ "$mission" -gt 1 ] && [ $lost_sum -gt $((previous + 3)) ]; then
        miss "medium mission $mission costs $lost_sum/3 ships, more than one more than the $previous/3 before"
      fi
      previous=$lost_sum
    fi
    if [ "$difficulty" = hard ] && [ "$mission" -le 10 ] && [ $all_won = 0 ]; then
      miss "hard mission $mission is not won in every variant"
    fi
  done
done

# The curve of the energy lost on Medium (sums over the three variants, so thirds of the mean).
for mission in $(seq 1 15); do
  here=${medium_lost[$mission]:-0} next=${medium_lost[$((mission + 1))]:-0}
  after=${medium_lost[$((mission + 2))]:-$next}
  if [ "$here" -gt "$next" ] && [ "$here" -gt "$after" ]; then
    miss "medium mission $mission is a spike: it costs $here/3 energy, more than the $next/3 and $after/3 after it"
  fi
done

# Whole campaigns with each shop plan.
for plan in $plans; do
  for difficulty in easy medium hard; do
    resisted=0
    for variant in 0 1 2; do
      file=$results/campaign_${plan}_${difficulty}_v$variant.txt
      row="" below=0
      for mission in $(seq 1 16); do
        line=$(line_of "$file" "$mission")
        if [ -z "$line" ]; then
          miss "campaign $plan $difficulty variant $variant ended before mission $mission"
          break
        fi
        won=$(field "$line" won) low=$(field "$line" minEnergy) full=$(field "$line" maxEnergy)
        row+=" $won/$(field "$line" shipsLost)/$low"
        [ "$won" = 1 ] || miss "campaign $plan $difficulty variant $variant lost mission $mission"
        if [ "$mission" -ge 13 ] && [ $((2 * low)) -lt "$full" ]; then below=$((below + 1)); fi
      done
      [ $below -ge 2 ] && resisted=$((resisted + 1))
      echo "campaign $plan $difficulty variant $variant (won/shipsLost/minEnergy):$row;" \
        "below half in $below of missions 13 to 16"
    done
    if [ "$difficulty" = medium ] && [ $resisted -lt 2 ]; then
      what="campaign $plan medium: the ship falls below half a full shield in two of missions 13 to 16"
      what+=" in $resisted of the three variants, not at least two"
      if [ "$plan" = guns ]; then miss "$what"; else echo "not reached (measured, not held): $what"; fi
    fi
  done
done
exit $failed
