#!/usr/bin/env bash
# An X server that goes away under the running program (killed, crashed, the session gone):
# the program ends at once with exit code 1 and one line of its own on stderr, none of Qt's or
# Xlib's; while the engine turns, with the chart open, and while the about box holds a loop of
# its own.
# Arguments: the program (then tests/with_display.sh, unused: each case starts an X server of
# its own, to kill it).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
program=$1
require xdotool Xvfb

lost='kurbelschau: Die Verbindung zum X-Server ist abgebrochen; das Programm endet.'

# A private Xvfb as DISPLAY; its process id in `server`.
start_server() {
    local number i
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>/dev/null &
    server=$!
    for ((i = 0; i < 200; i++)); do
        [[ -s $number ]] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$number")"
    rm -f "$number"
}

for case in turning chart about-box; do
    start_server
    err=$(mktemp)
    "$program" 2>"$err" &
    pid=$!
    window=$(window_of "$pid")
    check "$case: the window is shown" test -n "$window"
    case $case in
    chart)
        press_keys "$window" ctrl+t
        check "$case: the chart is open" test -n "$(chart_of "$pid")"
        ;;
    about-box)
        press_keys "$window" alt+r
        check "$case: the about box is open" test -n "$(visible_window_of "$pid" '^Information$')"
        ;;
    esac
    sleep 0.5
    kill -KILL "$server"
    wait "$server" 2>/dev/null
    wait_for_exit "$pid" 20
    check "$case: exit code 1 (was $code)" test "$code" = 1
    check "$case: stderr is the one line '$lost'" test "$(cat "$err")" = "$lost"
    sed 's/^/    stderr: /' "$err"
    rm -f "$err"
done
exit $((failures > 0))
