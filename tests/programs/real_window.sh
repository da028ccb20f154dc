#!/usr/bin/env bash
# Plays a small scene in a real window with real mouse and key events, and watches the screen.
# Usage: real_window.sh BUILD-FOLDER, from the top of the checkout.
set -euo pipefail
build=$1
source tests/programs/window_helpers.sh

start_game --scene tests/data/scenes/switchboard.yaml
await_pixel 270 100 ff0000 "the lamp at the start"

xdotool mousemove 135 480 click 1
await_pixel 270 100 00ff00 "the lamp after a click"

xdotool key space
await_pixel 270 100 0000ff "the lamp after a key"

# The screen takes the window's new shape: the lamp runs from edge to edge, with no bars beside it.
xdotool windowsize "$window" 1000 480
await_pixel 500 50 0000ff "the lamp in the resized window"
await_pixel 5 50 0000ff "the lamp's left end in the resized window"
await_pixel 994 50 0000ff "the lamp's right end in the resized window"
xdotool mousemove 470 360 mousedown 1 mousemove 530 360 mouseup 1
await_pixel 500 50 ffffff "the lamp after a drag in the resized window"

# Hidden, as a minimised window is, then shown again: the game takes up where it was.
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window" windowfocus "$window"
await_pixel 500 50 ffffff "the lamp after the window was hidden"
xdotool key space
await_pixel 500 50 0000ff "the lamp after a key in the window shown again"

second=$(timeout 60 "$build/calvorinth" --save-dir "$work/saves" 2>&1) && fail "a second copy ran"
[[ $second == *"already running"* ]] || fail "a second copy said: $second"

# From an icon it says so in a box, which opens a third of the way down the display.
behind=$(pixel 550 367)
has_box() { ! pixel_is 550 367 "$behind"; }
"$build/calvorinth" --save-dir "$work/saves" --alerts 2>/dev/null &
await has_box || fail "a second copy showed no message"
kill -KILL $!

stop_game

# Full screen takes the display's shape, square here: the lamp runs from edge to edge, with no bars beside it.
start_game --scene tests/data/scenes/switchboard.yaml --fullscreen
await_pixel 10 100 ff0000 "the lamp's left end on a full screen"
await_pixel 1090 100 ff0000 "the lamp's right end on a full screen"
stop_game

# A closed terminal hangs up on the game: it quits as it does at an interrupt or a kill, through its quit
# routine, which notes when play stopped.
for signal in TERM INT HUP; do
    rm -rf "$work/saves"
    # As from a terminal: a script's background job would ignore interrupts, and maybe hang-ups, from the start.
    env --default-signal=INT,HUP "$build/calvorinth" --save-dir "$work/saves" --scene 1_Logo &
    game=$!
    timeout 30 xdotool search --sync --onlyvisible --name '^Calvorinth$' >/dev/null || fail "no window opened"
    sleep 1
    kill -"$signal" "$game"
    wait "$game" || fail "SIG$signal did not end the game cleanly"
    quit=$("$build/calvorinth-drive" script - --scene tests/data/scenes/switchboard.yaml --save-dir "$work/saves" \
        <<<'print pref QuitTime' 2>&1)
    [[ $quit != unset ]] || fail "SIG$signal ended the game without its quit routine"
done
