#!/usr/bin/env bash
# What the two programs answer, and with which status, when things go wrong.
# Usage: command_lines.sh BUILD-FOLDER, from the top of the checkout.
set -u
game=$1/calvorinth drive=$1/calvorinth-drive
scene=tests/data/scenes/switchboard.yaml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# STATUS PATTERN COMMAND...: the pattern must match all of the output.
expect() {
    local status=$1 pattern=$2 output actual=0
    shift 2
    output=$(timeout 60 "$@" 2>&1) || actual=$?
    [[ $actual == "$status" && $output == $pattern ]] && return
    echo "FAILED: $* gave status $actual and: $output"
    failures=$((failures + 1))
}

expect 0 'calvorinth [0-9]*' "$game" --version
expect 2 '*WxH*' "$game" --size 540
expect 1 'there is no display to open a window on' \
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game" --save-dir "$work"
expect 1 'OpenGL ES 3 is not available*' env SDL_VIDEODRIVER=dummy "$game" --save-dir "$work"

expect 2 '*subcommand*' "$drive"
expect 2 '*KEY=VALUE*' "$drive" script - --set Level
expect 1 "there is no scene '9999'" "$drive" script - --scene 9999 </dev/null
mkfifo "$work/pipe.yaml"
expect 1 "$work/pipe.yaml: not a regular file" "$drive" script - --scene "$work/pipe.yaml" </dev/null
expect 1 "cannot read $work/none" "$drive" script "$work/none"
expect 1 "the game's data is not in*" "$drive" check --data "$work/none"
expect 1 $'switchboard\n-:2: cannot tap*hidden' "$drive" --scene $scene script - <<<$'print scene\ntap Blue'
expect 1 "cannot write $work/none/reads" "$drive" script - --scene $scene --reads "$work/none/reads" </dev/null
expect 1 'cannot write /dev/full' "$drive" script - --scene $scene --reads /dev/full </dev/null
for seed in -1 18446744073709551616 99999999999999999999999 1e3 ''; do
    expect 2 '*--seed: expected a whole number from 0 to 2^64-1*' "$drive" script - --scene $scene --seed "$seed"
done
expect 0 '' "$drive" script - --scene $scene --seed 18446744073709551615 </dev/null
expect 1 '--to 10 is before --from, scene 50' "$drive" play --from 50 --to 10 --save-dir "$work/backwards"
expect 0 unset "$drive" script - --scene $scene --save-dir "$work/backwards" <<<'print pref UnlokcedLevel'

# A seed fixes a run, and another seed gives another.
play() { "$drive" play --from 11 --to 12 --seed "$1" 2>&1; }
expect 0 "$(play 3)" "$drive" play --from 11 --to 12 --seed 3
expect 1 '' test "$(play 3)" = "$(play 4)"

# What one run stores, the next one finds.
expect 0 '' "$drive" script --set Level=7 - --scene $scene --save-dir "$work/saves" </dev/null
expect 0 7 "$drive" script - --scene $scene --save-dir "$work/saves" <<<'print pref Level'

# A damaged store is set aside as it is, with a word on where, and play starts afresh.
head -c 3000 /dev/urandom >"$work/garbage"
mkdir "$work/damaged" && cp "$work/garbage" "$work/damaged/preferences.db"
expect 0 '*preferences.db is unreadable; it is kept as preferences.db.unreadable-1 and play starts afresh*unset' \
    "$drive" script - --scene $scene --save-dir "$work/damaged" <<<'print pref Level'
expect 0 '' cmp "$work/garbage" "$work/damaged/preferences.db.unreadable-1"

# The journal stays open for what the game stores as it leaves a level at the end.
expect 0 '*done*' "$drive" play --from 11 --to 11 --save-dir "$work/journalled" --journal "$work/journal"

# A store that was played and then cut inside a page still opens, but is set aside all the same, not half read.
"$drive" play --from 11 --to 12 --save-dir "$work/cut" &>/dev/null
truncate -s 6000 "$work/cut/preferences.db"
cp "$work/cut/preferences.db" "$work/cut.db"
expect 0 '*preferences.db is unreadable; it is kept as preferences.db.unreadable-1 and play starts afresh*unset' \
    "$drive" script - --scene $scene --save-dir "$work/cut" <<<'print pref UnlokcedLevel'
expect 0 '' cmp "$work/cut.db" "$work/cut/preferences.db.unreadable-1"

# A second copy of the game is turned away, and the first one's store is left alone.
"$drive" play --from 11 --to 100 --save-dir "$work/busy" &>/dev/null &
first=$!
for _ in {1..100}; do [[ -e $work/busy/preferences.db-wal ]] && break || sleep 0.1; done
expect 1 '*the game is already running: *busy/preferences.db is in use' "$drive" script - --save-dir "$work/busy" </dev/null
kill -KILL $first && wait $first 2>/dev/null
expect 0 '' test ! -e "$work/busy/preferences.db.unreadable-1"
expect 0 '[1-9]*' "$drive" script - --scene $scene --save-dir "$work/busy" <<<'print pref UnlokcedLevel'

# A language chosen in the settings is still spoken after a restart. The level's diagnostic lines (its analytics
# number, the shape its wide-screen presets found) come first.
level=("$drive" script - --scene 12 --save-dir "$work/language")
expect 0 '*AspectRatio0.5625*' "${level[@]}" < <(printf 'wait 1\ntap %s\n' Pause OpenSettings OpenLanguages German)
expect 0 '*GetAnaliticLevelNumber 2*Optionen' "${level[@]}" \
    <<<$'wait 1\ntap Pause\nwait 1\ntap OpenSettings\nwait 1\nprint field Settings/Page/Title Text.text'

((failures == 0))
