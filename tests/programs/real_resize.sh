#!/usr/bin/env bash
# Widens a real window in the middle of a level: the picture takes the new shape from edge to edge, with the
# interface laid out for it, and the attempt under way goes on to a win.
# Usage: real_resize.sh BUILD-FOLDER, from the top of the checkout.
set -euo pipefail
build=$1
display_size=1300x1000
source tests/programs/window_helpers.sh

# Reads a copy, since the running game holds the store.
stored() {
    rm -rf "$work/copy" && cp -r "$work/saves" "$work/copy"
    "$build/calvorinth-drive" script - --scene tests/data/scenes/switchboard.yaml --save-dir "$work/copy" <<<"print pref $1"
}

not_black() { ! pixel_is "$1" "$2" 000000; }

start_game --scene 11 --data tests/data/short_campaign --data data
# The first release after the offer of a difficulty gives the pad back; the second launches, upwards.
sleep 2
for _ in 1 2; do
    xdotool mousemove 270 850 mousedown 1 sleep 0.15 mousemove 272 835 sleep 0.15 mouseup 1 sleep 0.4
done
# Upright, the picture fills the window; a wide one would put it between black bars.
xdotool windowsize "$window" 1280 720
# The right edge first: until the window has grown, it is the display's black behind it.
await not_black 1276 360 || fail "the window's right edge is a bar"
await not_black 3 360 || fail "the window's left edge is a bar"
# The pause button stands in the top left corner, as the landscape layout has it.
await not_black 34 47 || fail "no pause button in the corner"
[[ $(stored UnlokcedLevel) != 12 ]] || fail "the level was won before the strike"

# The strike button, on the right in the landscape layout, sends the avatar still in flight at the core.
xdotool mousemove 1197 395 click 1
patience=20 await eval '[[ $(stored UnlokcedLevel) == 12 ]]' || fail "the attempt under way was not won"
stop_game
