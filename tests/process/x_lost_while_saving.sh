#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server lost while an animation is saved (Qt then ends the program at once, from
# inside its event loop, while the frames are written on a thread of their own): the staged
# file goes with the program, and the folder holds what it held before.
# Arguments: the program (tests/with_display.sh is not used: the test needs a server of its
# own to end).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
program=$1
require xdotool Xvfb

tmp=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
server=$!
for _ in $(seq 200); do
    [[ -s $tmp/display ]] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$tmp/display")"
mkdir "$tmp/out" && echo "notes" >"$tmp/out/notes.txt"

"${tested[@]}" "$program" 2>"$tmp/err" &
pid=$!
window=$(window_of "$pid")
check "the window is shown" test -n "$window"
# The longest cycle: the step width's bar at its first position, 4 degrees a frame.
press_keys "$window" ctrl+shift+s
dialog=$(visible_window_of "$pid" '^Animation speichern$')
check "the save dialog is shown" test -n "$dialog"
xdotool windowfocus --sync "$dialog" && xdotool type "$tmp/out/x.gif" && xdotool key Return
staged=
for ((i = 0; i < 200; i++)); do
    staged=$(compgen -G "$tmp/out/.x.gif.kurbelschau-*.part")
    [[ -n $staged ]] && break
    sleep 0.05
done
check "the animation is being staged" test -n "$staged"
kill "$server" && wait "$server" 2>/dev/null
server=
wait_for_exit "$pid" 20
check "the program ends without its X server (exit $code)" test "$code" != timeout
check "the staged file went with it ($(ls -A "$tmp/out" | tr '\n' ' '))" \
    test "$(ls -A "$tmp/out")" = notes.txt
exit $((failures > 0))
