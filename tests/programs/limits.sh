#!/usr/bin/env bash
# Plays under the limits that a player's system may set on the size of files, on memory and on open files.
# Each run goes on, or ends with a message and status 1, never by a signal; and the store holds what was
# committed, whole.
# Usage: limits.sh BUILD-FOLDER, from the top of the checkout.
set -u
drive=$1/calvorinth-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# OPTION VALUE: plays levels 11 to 14 under `ulimit OPTION VALUE` in $work/OPTIONVALUE; sets $folder and
# $status.
play_limited() {
    folder=$work/$1$2
    mkdir -p "$folder" && : >"$folder/journal"
    (ulimit "$1" "$2" && exec "$drive" play --from 11 --to 14 --save-dir "$folder/saves" \
        --journal "$folder/journal") >"$folder/told" 2>&1
    status=$?
}

# Whether the store in $folder is what some first lines of its journal leave, and was not set aside.
as_journalled() {
    local stored line
    [[ ! -e $folder/saves/preferences.db.unreadable-1 ]] || return 1
    stored=$("$drive" script - --scene tests/data/scenes/switchboard.yaml --save-dir "$folder/saves" \
        <<<'print prefs' 2>&1) || return 1
    stored=$(LC_ALL=C sort <<<"$stored")
    [[ -z $stored ]] && return 0
    local -A last=()
    while IFS= read -r line; do
        last[${line%%=*}]=$line
        [[ $(printf '%s\n' "${last[@]}" | LC_ALL=C sort) == "$stored" ]] && return 0
    done <"$folder/journal"
    return 1
}

# A limit on the size of files is a full disk: said, and play goes on.
play_limited -f 1024
((status == 0)) || fail "under ulimit -f 1024 the run ended with status $status: $(tail -n 3 "$folder/told")"
grep -q 'progress is not being saved: .*preferences.db: it has reached the limit on the size of a file' \
    "$folder/told" || fail "under ulimit -f 1024 it said: $(<"$folder/told")"
as_journalled || fail "under ulimit -f 1024 the store is not as journalled"

# Out of memory, wherever it happens: from too little to start to enough for all four levels.
ended=0 finished=0
for kb in $(seq 30000 1000 70000); do
    play_limited -v "$kb"
    # So little that the system cannot load the program's libraries: none of it ran.
    ((status == 127)) && continue
    if ((status == 1)) && [[ $(tail -n 1 "$folder/told") == "out of memory" ]]; then
        ended=$((ended + 1))
    elif ((status == 0)); then
        finished=$((finished + 1))
    else
        fail "under ulimit -v $kb the run ended with status $status: $(tail -n 3 "$folder/told")"
    fi
    as_journalled || fail "under ulimit -v $kb the store is not as journalled"
done
((ended > 0 && finished > 0)) || fail "the limits missed the game: $ended ran out of memory, $finished finished"

# Out of descriptors, a sound that cannot be opened is said to be so, not to be a bad file. The store is in a
# folder of the driver's own, which takes fewer, and the driver has no descriptors but the standard three.
only_the_standard_descriptors() {
    local fd
    for fd in $(ls "/proc/$BASHPID/fd"); do ((fd > 2)) && eval "exec $fd>&-"; done
}
told=$( (only_the_standard_descriptors && ulimit -n 6 && exec "$drive" play --from 11 --to 14) 2>&1)
status=$?
((status <= 1)) || fail "under ulimit -n 6 the run ended with status $status"
grep -q 'not mono or stereo' <<<"$told" && fail "under ulimit -n 6 it said: $told"
grep -q 'ogg cannot be opened: Too many open files' <<<"$told" || fail "under ulimit -n 6 it said: $told"

((failures == 0))
