#!/usr/bin/env bash
# Plays on a disk that is full from the start, and on one that fills during play, in a real window. Started from an
# icon, the game says so in one box each time and carries on; what was stored before stays as it was.
# Usage: full_disk.sh BUILD-FOLDER, from the top of the checkout. It makes the small disk in a mount namespace of
# its own, and is skipped (status 77) where none can be made.
set -euo pipefail
build=$1
if [[ ${2-} != --inside ]]; then
    unshare --user --map-root-user --mount true 2>/dev/null || { echo "no mount namespace to make a disk in"; exit 77; }
    exec unshare --user --map-root-user --mount "$0" "$build" --inside
fi
source tests/programs/window_helpers.sh

mkdir "$work/saves"
mount -t tmpfs -o size=1m tmpfs "$work/saves"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount "$work/saves"; rm -rf "$work"' EXIT
fill_disk() { cat /dev/zero >"$work/saves/fill" 2>/dev/null || true; }
stored() {
    rm -rf "$work/copy" && cp -r "$work/saves" "$work/copy" && rm -f "$work/copy/fill"
    "$build/calvorinth-drive" script - --scene tests/data/scenes/switchboard.yaml --save-dir "$work/copy" <<<'print prefs' |
        grep -v -e ^QuitTime= -e ^played_time=
}
# A box opens a third of the way down the display, right of the game's window, and has its OK below the middle.
has_box() { ! pixel_is 550 367 000000; }
close_box() {
    xdotool mousemove 550 405 click 1
    await pixel_is 550 367 000000 || fail "the message did not go"
}
# The title screen's sound button writes a setting.
press_sound() { xdotool mousemove 270 860 click 1 sleep 0.5; }

"$build/calvorinth-drive" script tests/scenarios/first_start.txt --scene 0_Gate --save-dir "$work/saves" >/dev/null
before=$(stored)

# Full from the start: the box comes before the game's window.
fill_disk
"$build/calvorinth" --save-dir "$work/saves" --alerts 2>"$work/told" &
game=$!
await has_box || fail "a store on a full disk showed no message"
grep -q 'progress is not being saved: .*database or disk is full' "$work/told" || fail "it said: $(<"$work/told")"
close_box
timeout 30 xdotool search --sync --onlyvisible --name '^Calvorinth$' >/dev/null || fail "no window opened"
stop_game
[[ $(stored) == "$before" ]] || fail "the store changed on a full disk: $(diff <(echo "$before") <(stored))"

# Filling during play: the first write that fails shows a box, and a later one none. The sound button is pressed
# until the title has come, and the box with it.
rm "$work/saves/fill"
start_game --alerts 2>"$work/told"
sleep 1
has_box && fail "a message came while there was room"
fill_disk
patience=60 await eval 'press_sound; has_box' || fail "a write to a full disk showed no message"
close_box
press_sound
sleep 1
has_box && fail "a second write showed a second message"
stop_game
[[ $(stored) == "$before" ]] || fail "the store changed on a full disk: $(diff <(echo "$before") <(stored))"
grep -c 'progress is not being saved' "$work/told" | grep -qx 1 || fail "it said: $(<"$work/told")"
