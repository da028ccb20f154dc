#!/usr/bin/env bash
# Kills the game at random moments of play. It must start again without complaint, with the whole store as
# it was at the last commit: the values journalled before the kill, less perhaps the one being written.
# Usage: killed.sh BUILD-FOLDER TIMES, from the top of the checkout.
set -u
drive=$1/calvorinth-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'children: {Camera: {tag: MainCamera, Camera: }}' >"$work/still.yaml"

# The store that the first LINES of the journal leave, a value a line.
replayed() {
    local -A last=()
    local line
    while IFS= read -r line; do last[${line%%=*}]=$line; done < <(head -n "$1" "$work/journal")
    ((${#last[@]})) && printf '%s\n' "${last[@]}" | LC_ALL=C sort
}

for ((round = 1; round <= $2; ++round)); do
    rm -rf "$work/saves" "$work/journal"
    touch "$work/journal"
    "$drive" play --from 11 --to 100 --seed $round --save-dir "$work/saves" --journal "$work/journal" &>/dev/null &
    sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL $! && wait $! 2>/dev/null

    # A scene of its own, so that nothing is stored before the store is read.
    stored=$("$drive" script - --scene "$work/still.yaml" --save-dir "$work/saves" <<<'print prefs' 2>&1)
    status=$?
    stored=$(LC_ALL=C sort <<<"$stored")
    lines=$(wc -l <"$work/journal")
    echo "round $round: $lines values journalled, $(grep -c . <<<"$stored") stored"
    [[ $status == 0 && ! -e $work/saves/preferences.db.unreadable-1 ]] || { echo "$stored"; exit 1; }
    [[ $stored == "$(replayed "$lines")" || $stored == "$(replayed $((lines - 1)))" ]] && continue
    echo "the store differs from the journal:"
    diff <(replayed "$lines") - <<<"$stored"
    exit 1
done
