#!/bin/bash
# Plays every level pair under every rule option, with and without animation, and prints the
# games and faults of each run:  tools/sim/rule-sweep.sh <quorvane-sim> [games per pair] [seed]
set -u
sim=$1
games=${2:-5}
seed=${3:-1}
ruleSets=("" AceMustBeLow BestOf7Rounds Deal7Cards Persian GoingOut FourOfAKind QueenSpades
    TwoClubs MeldLastDiscard BornToMeld DiscardToGoOut ScoreBase5 RestrictMelds=1 RestrictMelds=2
    "Persian,Deal7Cards,DiscardToGoOut,GoingOut,BornToMeld,MeldLastDiscard")
run=0
totalGames=0
totalFaults=0
for rules in "${ruleSets[@]}"; do
    for prefs in "" NoAnimation; do
        run=$((run + 1))
        args=(--matrix --games "$games" --seed $((seed + run * 1000)))
        [ -n "$rules" ] && args+=(--rules "$rules")
        [ -n "$prefs" ] && args+=(--prefs "$prefs")
        out=$("$sim" "${args[@]}")
        played=$(sed -n 's/^games: \([0-9]*\).*/\1/p' <<<"$out")
        faults=$(sed -n 's/^faults: \([0-9]*\)/\1/p' <<<"$out")
        totalGames=$((totalGames + played))
        totalFaults=$((totalFaults + faults))
        echo "rules ${rules:-none}, ${prefs:-animation}: games $played, faults $faults"
        grep -E '^  [^ ].*: [0-9]+$' <<<"$out" || true
    done
done
echo "total: games $totalGames, faults $totalFaults"
