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
expect 1 "cannot read $work/none" "$drive" script "$work/none"
expect 1 "the game's data is not in*" "$drive" check --data "$work/none"
expect 1 $'switchboard\n-:2: cannot tap*hidden' "$drive" --scene $scene script - <<<$'print scene\ntap Blue'

# A seed fixes a run, and another seed gives another.
play() { "$drive" play --from 11 --to 12 --seed "$1" 2>&1; }
expect 0 "$(play 3)" "$drive" play --from 11 --to 12 --seed 3
expect 1 '' test "$(play 3)" = "$(play 4)"

# What one run stores, the next one finds.
expect 0 '' "$drive" script --set Level=7 - --scene $scene --save-dir "$work/saves" </dev/null
expect 0 7 "$drive" script - --scene $scene --save-dir "$work/saves" <<<'print pref Level'

# A language chosen in the settings is still spoken after a restart.
level=("$drive" script - --scene 12 --save-dir "$work/language")
expect 0 '' "${level[@]}" < <(printf 'wait 1\ntap %s\n' Pause OpenSettings OpenLanguages German)
expect 0 Optionen "${level[@]}" \
    <<<$'wait 1\ntap Pause\nwait 1\ntap OpenSettings\nwait 1\nprint field Settings/Page/Title Text.text'

((failures == 0))
