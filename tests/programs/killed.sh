#!/usr/bin/env bash
# Kills the game at random moments of play. It must start again without complaint, with every win it had reported.
# Usage: killed.sh BUILD-FOLDER TIMES, from the top of the checkout.
set -u
drive=$1/calvorinth-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((round = 1; round <= $2; ++round)); do
    rm -rf "$work/saves"
    "$drive" play --from 11 --to 100 --seed $round --save-dir "$work/saves" >"$work/played" &
    sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL $! && wait $! 2>/dev/null

    wins=$(grep -cP '^\d+\t\d+_[A-Za-z]+V\.[\d.]+\tdone' "$work/played")
    stored=$("$drive" script - --scene 0 --save-dir "$work/saves" 2>&1 <<<$'frames 30\nprint pref CoreHacked')
    status=$?
    echo "round $round: $wins wins reported, stored: $stored"
    [[ $status == 0 && ! -e $work/saves/preferences.db.unreadable-1 ]] || exit 1
    ((wins == 0 || stored == wins || stored == wins + 1)) || exit 1
done
