#!/usr/bin/env bash
# check_campaign.sh RESULTS TICK_MS DATAGEN: reads what the sixteen flown missions left in
# RESULTS/NN.txt and checks the campaign as a whole: every mission brought exactly what its
# wave script holds (as kestrel_datagen --summary counts it), the ship came through unharmed,
# and each mission brings more enemies than the one before. Prints one line per mission.
set -uo pipefail
results=$1 tick_ms=$2 datagen=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The designed counts: mission, enemies, big enemies, crystals.
"$datagen" --out "$work/data" --preview "$work/preview" --only 21-scripts --summary > "$work/summary.txt" ||
  { echo "kestrel_datagen failed"; exit 1; }
awk '/^ *[0-9]+ .* enemies,/ {
       enemies = -1; crystals = -1; big = 0
       for (i = 1; i < NF; ++i) {
         if ($(i + 1) == "enemies,") enemies = $i
         if ($(i + 1) == "crystals:") crystals = $i
         if ($i ~ /^BIG[0-9]$/) ++big
       }
       print $1, enemies, big, crystals
     }' "$work/summary.txt" > "$work/designed.txt"

value() {  # value FILE NAME: the value of a "name value" line
  sed -n "s/^$2 //p" "$1" | head -n1
}

failed=0
previous=0
printf '%-7s %9s %8s %5s %9s %7s\n' mission banner_s enemies big crystals score
for n in $(seq 1 16); do
  file=$results/$(printf '%02d' "$n").txt
  if [ ! -s "$file" ]; then
    echo "mission $n: no result in $file (did its flight pass?)"
    failed=1
    continue
  fi
  start=$(value "$file" missionStart) end=$(value "$file" missionEnd)
  enemies=$(value "$file" enemiesBrought) big=$(value "$file" bigEnemiesBrought)
  crystals=$(value "$file" crystalsBrought) score=$(value "$file" score)
  energy=$(value "$file" energy) ships=$(value "$file" ships)
  if [ -z "$start" ] || [ -z "$end" ] || [ -z "$enemies" ] || [ -z "$big" ] || [ -z "$crystals" ]; then
    echo "mission $n: incomplete result in $file"
    failed=1
    continue
  fi
  # The banner rises 100 game steps before the planet screen comes.
  banner=$((end - start - 100 * tick_ms))
  printf '%-7s %9s %8s %5s %9s %7s\n' "$n" "$((banner / 1000)).$(printf '%03d' $((banner % 1000)))" \
    "$enemies" "$big" "$crystals" "$score"
  read -r _ want_enemies want_big want_crystals < <(awk -v n="$n" '$1 == n' "$work/designed.txt")
  if [ "$enemies $big $crystals" != "${want_enemies:-?} ${want_big:-?} ${want_crystals:-?}" ]; then
    echo "mission $n: brought $enemies enemies, $big big enemies, $crystals crystals;" \
      "its script holds ${want_enemies:-?}, ${want_big:-?}, ${want_crystals:-?}"
    failed=1
  fi
  if [ "$energy" -lt 100 ] || [ "$ships" -lt 3 ]; then
    echo "mission $n: the ship was hurt (energy $energy, ships $ships)"
    failed=1
  fi
  if [ "$enemies" -le "$previous" ]; then
    echo "mission $n: $enemies enemies, no more than the $previous of the mission before"
    failed=1
  fi
  previous=$enemies
done
exit $failed
