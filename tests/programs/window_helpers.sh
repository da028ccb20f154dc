# Sourced by tests that play the game on a private X display; $build names the build folder, and $display_size
# may give the display's, 1100x1100 unless told. The window stands at the display's top left, so its coordinates
# are the display's.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a command until it succeeds, for up to $patience seconds.
await() {
    local deadline=$((SECONDS + ${patience:-30}))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

Xvfb -displayfd 3 -screen 0 "${display_size:-1100x1100}x24" -fbdir "$work" -noreset 3>"$work/display" 2>/dev/null &
await test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(<"$work/display")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

# Takes the game's options; sets $game and $window.
start_game() {
    "$build/calvorinth" --save-dir "$work/saves" "$@" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Calvorinth$') || fail "no window opened"
    xdotool windowmove "$window" 0 0 windowfocus "$window"
}

stop_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly"
}

# The colour at X Y as rrggbb. Xvfb keeps its screen in a file: a header, a colour map, then the pixels.
pixel() {
    local screen=$work/Xvfb_screen0 header
    read -ra header < <(od -An -v -w80 -N80 -tu4 --endian=big "$screen")
    local start=$((header[0] + 12 * header[19])) row=${header[12]}
    od -An -j$((start + $2 * row + $1 * 4)) -N4 -tx4 --endian=little "$screen" | cut -c4-
}

pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }

# X Y COLOUR WHAT
await_pixel() { await pixel_is "$1" "$2" "$3" || fail "$4 is $(pixel "$1" "$2"), not $3"; }
