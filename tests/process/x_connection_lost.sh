#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A connection to the X server that breaks under the running program, the server gone (killed,
# crashed, the session ended) or the program's connection killed by another client (xkill):
# the program ends at once with exit code 1 and one line of its own on stderr, none of Qt's or
# Xlib's; while the engine turns, with the chart open, and while the about box holds a loop of
# its own.
# Arguments: the program (then tests/with_display.sh, unused: each case starts an X server of
# its own, to kill it).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
program=$1
require xdotool Xvfb python3

lost='kurbelschau: Die Verbindung zum X-Server ist abgebrochen; das Programm endet.'

# A private Xvfb as DISPLAY; its process id in `server`. Without a reset when the last client
# leaves (see with_display.sh).
start_server() {
    local number i
    number=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>/dev/null &
    server=$!
    for ((i = 0; i < 200; i++)); do
        [[ -s $number ]] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$number")"
    rm -f "$number"
}

# What xkill does: the server closes the connection of the client that made the window.
kill_client_of() {
    python3 - "$1" <<'PY'
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XKillClient.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("kill_client_of: no X display")
x11.XKillClient(display, int(sys.argv[1]))
x11.XCloseDisplay(display)
PY
}

# what breaks the connection | what is open then
cases=(
    "server killed|turning"
    "server killed|chart"
    "server killed|about box"
    "client killed|turning"
)
for case in "${cases[@]}"; do
    IFS='|' read -r how open <<<"$case"
    case="$how, $open"
    start_server
    err=$(mktemp)
    "${tested[@]}" "$program" 2>"$err" &
    pid=$!
    window=$(window_of "$pid")
    check "$case: the window is shown" test -n "$window"
    case $open in
    chart)
        press_keys "$window" ctrl+t
        check "$case: the chart is open" test -n "$(chart_of "$pid")"
        ;;
    "about box")
        press_keys "$window" alt+r
        check "$case: the about box is open" test -n "$(visible_window_of "$pid" '^Information$')"
        ;;
    esac
    sleep 0.5
    case $how in
    "server killed") kill -KILL "$server" ;;
    "client killed") kill_client_of "$window" ;;
    esac
    wait_for_exit "$pid" 20
    check "$case: exit code 1 (was $code)" test "$code" = 1
    check "$case: stderr is the one line '$lost'" test "$(cat "$err")" = "$lost"
    sed 's/^/    stderr: /' "$err"
    rm -f "$err"
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
done
exit $((failures > 0))
