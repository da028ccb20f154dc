#!/usr/bin/env bash
# Damages the game's data one file at a time and sees that whatever would break play is refused by the check
# first, with the file and line. Each mutant is checked, and the scenes that read the file are played by the bot.
# One seed in 25 damages the scene list, and one in 25 gives a stored value of a store with progress another
# type or range, which play must read as the number it plainly is or set aside with the store, never lose.
# Usage: tools/fuzz/mutants.sh [COUNT [FIRST_SEED]], from the top of the checkout; results in build/mutants/.
# Exits with 1 if a mutant broke play without being refused, or made anything crash, hang or run out of memory.
set -euo pipefail
source tools/setup.sh
install_missing <packages.txt
build release build calvorinth-drive calvorinth-mutate

count=${1:-500} first=${2:-1}
out=build/mutants
jobs=${JOBS:-$(($(nproc) / 2))}
export out
# Generous for a run that is only slow; a hang exceeds them by far. CHECK_SECONDS and PLAY_SECONDS change them.
export check_seconds=${CHECK_SECONDS:-300} play_seconds=${PLAY_SECONDS:-600} memory_kb=$((6 * 1024 * 1024))

# Runs a command with the limits; prints its outcome: ok, failed, hang, out-of-memory or crash (signal N).
limited() {
    local log=$1 seconds=$2 rc=0
    shift 2
    (ulimit -v "$memory_kb" && exec timeout -s KILL "$seconds" "$@") >"$log" 2>&1 || rc=$?
    if ((rc == 0)); then echo ok
    elif ((rc == 137)) && ! grep -q bad_alloc "$log"; then echo hang
    elif grep -q -e bad_alloc -e 'out of memory' "$log"; then echo out-of-memory
    elif ((rc > 128)); then echo "crash (signal $((rc - 128)))"
    else echo failed
    fi
}
export -f limited

# Which scenes read which files: each listed scene played once, as it comes.
scene_count=$(sed -n '/^scenes:/,/^[^ #]/p' data/scenes.yaml | grep -c '^  [^ #]')
mkdir -p "$out/reads"
if [[ ! -s $out/reads/$((scene_count - 1)) ]]; then
    echo "Finding which of the $scene_count scenes read which files"
    seq 0 $((scene_count - 1)) | xargs -P "$jobs" -I{} sh -c \
        'build/calvorinth-drive play --from {} --to {} --reads "$0/reads/{}" >/dev/null 2>&1 || true' "$out"
fi

mapfile -t files < <(git ls-files 'data/*.yaml' 'data/*.xml' 'data/*.svg' | sed 's|^data/||')
export file_list="${files[*]}"

# A store with progress, made once, whose values the store mutants change.
if [[ ! -s $out/store/preferences.db ]]; then
    build/calvorinth-drive play --from 11 --to 12 --save-dir "$out/store" >/dev/null 2>&1 || true
fi

# Whether the store in the folder, or one that it set aside, holds VALUE under KEY; or, for a value that is
# plainly a number (PLAIN 1), a number no lower, as a counter or the furthest level only rises in play.
kept() {
    local folder=$1 key=$2 value=$3 plain=$4 file copy=$1/copy.db
    for file in "$folder"/preferences.db "$folder"/preferences.db.unreadable-*; do
        [[ -e $file && $file != *-wal ]] || continue
        rm -f "$copy" "$copy-wal" && cp "$file" "$copy" && { [[ ! -e $file-wal ]] || cp "$file-wal" "$copy-wal"; }
        [[ $(sqlite3 "$copy" "SELECT count(*) FROM preferences WHERE key = '$key' AND (quote(value) = quote($value)
            OR ($plain AND typeof(value) IN ('integer', 'real') AND value >= CAST($value AS REAL)))") == 1 ]] &&
            return 0
    done
    return 1
}
export -f kept

# A store mutant: a line of its seed, the store, the damage, no check, and the bot's outcome or "lost".
store_one() {
    local seed=$1 dir=$out/$1/saves
    rm -rf "$out/$seed" && mkdir -p "$dir" && cp "$out/store/preferences.db" "$dir/"
    local -a keys=(UnlokcedLevel CoreHacked AllDeathCount ModulDestroyedCount)
    local key=${keys[$((seed / 25 % ${#keys[@]}))]}
    local now
    now=$(sqlite3 "$dir/preferences.db" "SELECT value FROM preferences WHERE key = '$key'")
    local -a values=("'${now:-0}'" "${now:-0}.0" "${now:-0}.7" 2147483648 -5 "'ten'" "x'00'" NULL 9999 "''" FIFO)
    local pick=$((seed / 25 % ${#values[@]}))
    local value=${values[$pick]} plain=0
    [[ ! $value =~ ^\'?-?[0-9.]+\'?$ ]] || plain=1
    # A FIFO in the store's place holds nothing to keep, but must not hold up the game.
    if [[ $value == FIFO ]]; then
        rm "$dir/preferences.db" && mkfifo "$dir/preferences.db" && key=store
    else
        sqlite3 "$dir/preferences.db" "REPLACE INTO preferences VALUES ('$key', $value)"
    fi
    local play=ok scenes outcome
    for scenes in "0 2" "12 12"; do
        set -- $scenes
        outcome=$(limited "$out/$seed/play-$1.txt" "$play_seconds" build/calvorinth-drive play --from "$1" --to "$2" \
            --save-dir "$dir")
        if [[ $outcome == failed && $value == FIFO ]] && grep -q -F preferences.db "$out/$seed/play-$1.txt"; then
            outcome=ok
        fi
        [[ $outcome == ok ]] || play="$outcome in $1"
    done
    [[ $play != ok || $value == FIFO ]] || kept "$dir" "$key" "$value" "$plain" || play="lost $key"
    printf '%s\t%s\t%s\t%s\t%s\n' "$seed" preferences.db "$key made $value" - "$play"
}
export -f store_one

# One mutant: a line of its seed, file, damage, the check's outcome and the bot's.
one() {
    local seed=$1 dir=$out/$1
    ((seed % 25 != 1)) || { store_one "$seed"; return; }
    local -a all=($file_list)
    local file=${all[$(((seed * 2654435761) % ${#all[@]}))]}
    ((seed % 25 != 0)) || file=scenes.yaml
    rm -rf "$dir" && mkdir -p "$dir/data/$(dirname "$file")"
    local damage
    damage=$(build/calvorinth-mutate "$seed" "data/$file" "$dir/data/$file")
    local check
    check=$(limited "$dir/check.txt" "$check_seconds" build/calvorinth-drive check --data "$dir/data" --data data)
    if [[ $check == failed ]]; then
        if grep -q -F "$file:" "$dir/check.txt"; then check=refused; else check=refused-elsewhere; fi
    fi
    local -a readers
    mapfile -t readers < <(grep -l -x -F "$file" "$out"/reads/* 2>/dev/null | xargs -r -n1 basename | sort -n)
    local play=unread scene outcome
    if ((${#readers[@]})); then
        play=ok
        # The first reader, and one more chosen by the seed.
        for scene in $(printf '%s\n' "${readers[0]}" "${readers[$((seed % ${#readers[@]}))]}" | uniq); do
            outcome=$(limited "$dir/play-$scene.txt" "$play_seconds" build/calvorinth-drive play --from "$scene" \
                --to "$scene" --data "$dir/data" --data data)
            if [[ $outcome == failed ]]; then
                if grep -q -E '\.(yaml|xml|svg):[0-9]+' "$dir/play-$scene.txt"; then outcome=refused
                elif grep -q stuck "$dir/play-$scene.txt"; then outcome=stuck
                fi
            fi
            [[ $outcome == ok ]] || play="$outcome in $scene"
        done
    fi
    # What is not a file, or far too large, must also be refused where a scene is opened as a file, as
    # --scene and --from open one, with one line that names it.
    if [[ $file == scenes/* && $damage == made* ]]; then
        outcome=$(limited "$dir/play-file.txt" "$play_seconds" build/calvorinth-drive play --from "$dir/data/$file" \
            --to -1 --data "$dir/data" --data data)
        if [[ $outcome == failed ]] && grep -q -F "$file" "$dir/play-file.txt"; then outcome=refused; fi
        [[ $outcome == ok || $outcome == refused ]] || play="$outcome as a file"
    fi
    printf '%s\t%s\t%s\t%s\t%s\n' "$seed" "$file" "$damage" "$check" "$play"
}
export -f one

echo "Making $count mutants of ${#files[@]} files, $jobs at a time"
results=$out/results-$first.tsv
seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'one {}' | sort -n >"$results"

# Broke play without a refusal naming the file, or made anything crash, hang or run out of memory.
bad=$(awk -F'\t' '($5 != "ok" && $5 != "unread" && $4 != "refused") || $4 ~ /crash|hang|memory/ ||
    $5 ~ /crash|hang|memory/' "$results")
awk -F'\t' '{ checks[$4]++; plays[$5 ~ / in / ? substr($5, 1, index($5, " in ") - 1) : $5]++ }
    END {
        printf "%d mutants\ncheck:", NR; for (c in checks) printf " %s %d,", c, checks[c]; print ""
        printf "play:"; for (p in plays) printf " %s %d,", p, plays[p]; print ""
    }' "$results"
echo "Results: $results"
if [[ -n $bad ]]; then
    echo "Not refused, or worse:"
    echo "$bad"
    exit 1
fi
