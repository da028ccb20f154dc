#!/usr/bin/env bash
# Wins a short level with the mouse in a real window, goes on to the next and finds the progress after a restart.
# Usage: real_level.sh BUILD-FOLDER, from the top of the checkout.
set -euo pipefail
build=$1
source tests/programs/window_helpers.sh

# Reads a copy, since the running game holds the store.
stored() {
    rm -rf "$work/copy" && cp -r "$work/saves" "$work/copy"
    "$build/calvorinth-drive" script - --scene tests/data/scenes/switchboard.yaml --save-dir "$work/copy" <<<"print pref $1"
}

# The pad, the attack button and Next all lie here, so one gesture launches, shoots and goes on.
press_on() {
    xdotool mousemove 270 850 mousedown 1 sleep 0.15 mousemove 272 835 sleep 0.15 mouseup 1 sleep 0.4
    [[ $(stored CurrentLevelMap) == 12 ]]
}

start_game --scene 11 --data tests/data/short_campaign --data data
patience=180 await press_on || fail "the second level was not reached"
stop_game

start_game --scene tests/data/scenes/switchboard.yaml
[[ $(stored UnlokcedLevel) == 12 && $(stored CoreHacked) == 1 ]] || fail "the win was not kept"
(($(stored CurEXP) > 0)) || fail "the experience was not kept"
stop_game

# Started at a later chapter with nothing stored, the game is what a player arriving there would find: normal
# difficulty among it.
readonly kNormalFlag=$((1 << 29))
rm -rf "$work/saves"
start_game --scene 118
stop_game
upgrades=$(stored UpgradesVector)
[[ $upgrades != unset ]] && ((upgrades & kNormalFlag)) || fail "a late start was not given normal difficulty"
