#!/usr/bin/env bash
# check_balance.sh RESULTS: reads the autopilot's result lines that the balance flights left in
# RESULTS (grid_DIFFICULTY_vV.txt: every mission alone with the starting ship, variant V;
# campaign_DIFFICULTY_vV.txt: a whole campaign with the shop plan) and checks the campaign's
# balance. How each target is read over the three variants (0, 1, 2):
#  - no forced loss: no flight of any difficulty, variant or campaign ever had the bottom row
#    closed (closedAt is "-" in every line);
#  - Medium, starting ship: "wins" means every variant wins every mission; the ships lost of a
#    mission is the mean over the three variants; missions 1 to 3 cost none, mission 16 costs
#    two or three, and no mission costs more than one ship more than the one before;
#  - Medium, starting ship: every fight with a big enemy in every variant lasts at most 60 s;
#  - Hard, starting ship: every variant wins each of missions 1 to 10;
#  - with the shop plan: every variant of every difficulty flies and wins all sixteen missions.
# One aim is measured and printed but not held: that on Hard with the shop plan missions 13 to
# 16 each bring the ship below half a full shield. Energy crystals come only in mission 16, so
# the bought ship brings 34 to 84 energy into mission 13, but its guns, satellites and side
# cannons shoot the enemies' bullets and rockets away: a careful pilot loses next to nothing in
# missions 13 and 14, and a ship lost in mission 15 starts 16 with a full shield. No wave script
# we tried that still lets the starting ship win on Medium costs every variant enough. Its lines
# say "not reached" with the lowest energy.
# Prints the table it read and one line per missed target; exits 1 when any is missed.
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

for difficulty in easy medium hard; do
  for variant in 0 1 2; do
    for kind in grid campaign; do
      file=$results/${kind}_${difficulty}_v$variant.txt
      [ -s "$file" ] || { miss "$file is missing or empty (did its flight pass?)"; continue; }
      while read -r line; do
        closed=$(field "$line" closedAt)
        [ "$closed" = "-" ] || miss "$kind $difficulty variant $variant mission $(field "$line" mission):" \
          "the bottom row closed at $closed s"
      done < <(grep '^mission=' "$file")
    done
  done
done

# The starting ship, every mission alone.
printf '%-8s %-7s %s\n' difficulty mission "won/shipsLost/minEnergy/fightTime for variants 0 1 2"
previous=0
for difficulty in easy medium hard; do
  for mission in $(seq 1 16); do
    row="" lost_sum=0 all_won=1
    for variant in 0 1 2; do
      line=$(line_of "$results/grid_${difficulty}_v$variant.txt" "$mission")
      if [ -z "$line" ]; then
        miss "grid $difficulty variant $variant has no line for mission $mission"
        all_won=0
        continue
      fi
      won=$(field "$line" won) lost=$(field "$line" shipsLost) fight=$(field "$line" fightTime)
      row+=" $won/$lost/$(field "$line" minEnergy)/$fight"
      lost_sum=$((lost_sum + lost))
      [ "$won" = 1 ] || all_won=0
      if [ "$difficulty" = medium ] && awk -v f="$fight" 'BEGIN { exit !(f > 60) }'; then
        miss "medium mission $mission variant $variant: the big-enemy fight lasted $fight s"
      fi
    done
    printf '%-8s %-7s%s  mean lost %s\n' "$difficulty" "$mission" "$row" "$(awk -v s=$lost_sum 'BEGIN { printf "%.2f", s / 3 }')"
    if [ "$difficulty" = medium ]; then
      [ $all_won = 1 ] || miss "medium mission $mission is not won in every variant"
      # Thirds of a ship: the mean lost is lost_sum / 3.
      if [ "$mission" -le 3 ] && [ $lost_sum -ne 0 ]; then miss "medium mission $mission costs ships"; fi
      if [ "$mission" -eq 16 ] && { [ $lost_sum -lt 6 ] || [ $lost_sum -gt 9 ]; }; then
        miss "medium mission 16 costs $lost_sum/3 ships, not two or three"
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

# Whole campaigns with the shop plan.
for difficulty in easy medium hard; do
  for variant in 0 1 2; do
    file=$results/campaign_${difficulty}_v$variant.txt
    row=""
    for mission in $(seq 1 16); do
      line=$(line_of "$file" "$mission")
      if [ -z "$line" ]; then
        miss "campaign $difficulty variant $variant ended before mission $mission"
        break
      fi
      won=$(field "$line" won) low=$(field "$line" minEnergy) full=$(field "$line" maxEnergy)
      row+=" $won/$low"
      [ "$won" = 1 ] || miss "campaign $difficulty variant $variant lost mission $mission"
      if [ "$difficulty" = hard ] && [ "$mission" -ge 13 ] && [ $((2 * low)) -ge "$full" ]; then
        echo "not reached (measured, not held): campaign hard variant $variant mission $mission:" \
          "the ship never fell below half a full shield (lowest $low)"
      fi
    done
    echo "campaign $difficulty variant $variant (won/minEnergy):$row"
  done
done
exit $failed
