#!/usr/bin/env bash
# Plays one of the programs in a real window: starts it under a virtual X server on the sample data,
# gets into a game with real key presses, checks that the picture changes as the player turns, and
# quits through the menus, expecting status 0 and a configuration file.
#
#   play_in_a_window.sh PROGRAM SAMPLE_DATA_WRITER CONFIG_EXTENSION
set -euo pipefail
program=$1
writer=$2
extension=$3

work=$(mktemp -d)
cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a display number that is free and tells it through descriptor 3. Another
# server starting or stopping on the same machine can make the first connection fail, so a start
# that shows no window is tried again with a fresh server.
start() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xserver=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { kill "$xserver" 2>/dev/null; xserver=""; return 1; }
    export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy

    (cd "$work" && exec "$program" --windowed --nowait >"$work/output.txt" 2>&1) &
    game=$!
    for _ in $(seq 150); do
        window=$(xdotool search --pid "$game" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill "$game" "$xserver" 2>/dev/null || true
    wait "$game" "$xserver" 2>/dev/null || true
    game="" xserver=""
    return 1
}

"$writer" "$work" >/dev/null
window=""
for attempt in 1 2 3; do
    start && break
    echo "attempt $attempt: no window appeared"
    cat "$work/output.txt" 2>/dev/null || true
done
[ -n "$window" ] || exit 1

key() { xdotool key --window "$window" "$@" 2>/dev/null; sleep 1; }
shot() { import -window "$window" "$work/$1.png"; [ -z "${SHOTS:-}" ] || cp "$work/$1.png" "$SHOTS/$(basename "$program")-$1.png"; }

sleep 4
key Return # New Game
if [ "$extension" = jx6 ] || [ "$extension" = jx3 ] || [ "$extension" = jx1 ]; then
    key Return # the first episode
fi
key Return # the difficulty under the cursor
sleep 4
# A loaded machine may still be on its way into the game, so turning is tried up to three times.
difference=0
for _ in 1 2 3; do
    shot before
    xdotool keydown --window "$window" Left 2>/dev/null
    sleep 1
    xdotool keyup --window "$window" Left 2>/dev/null
    sleep 0.5
    shot after
    difference=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
    [ "${difference%% *}" = 0 ] || break
    sleep 3
done
echo "pixels changed by turning: $difference"
[ "${difference%% *}" != 0 ] || { echo "the picture did not change"; exit 1; }

# A loaded machine can be slow to open the panel or the question, so each step waits longer, and
# the answer is given again if the program is still running.
key Escape # the control panel
sleep 1
key Up # from the first item up to the last: Quit
key Return
sleep 1
key y
for _ in 1 2; do
    for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game" 2>/dev/null || break
    key y
done
kill -0 "$game" 2>/dev/null && { echo "the program did not quit"; exit 1; }
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/output.txt"; exit 1; }
[ -s "$work/config.$extension" ] || { echo "no configuration file written"; exit 1; }
echo "quit with status 0 and wrote config.$extension"
