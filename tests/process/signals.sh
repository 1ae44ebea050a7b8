#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP (a session logging out, Ctrl+C) end the program as the exit
# command does: exit code 0, after the view has let go of its OpenGL resources; also while the
# about box or a menu holds a loop of its own.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
run_on_display "$2" "$0" "$@"
program=$1
require xdotool
# Job control: a background job of a script would otherwise start with SIGINT ignored, and an
# ignored signal stays ignored by the program.
set -m

# signal, then what is open when it comes
cases=(
    "TERM turning"
    "INT turning"
    "HUP turning"
    "TERM about-box"
    "TERM menu"
)
for case in "${cases[@]}"; do
    read -r signal open <<<"$case"
    err=$(mktemp)
    QT_LOGGING_RULES="kurbelschau.view.debug=true" "${tested[@]}" "$program" 2>"$err" &
    pid=$!
    window=$(window_of "$pid")
    check "$case: the window is shown" test -n "$window"
    case $open in
    about-box)
        press_keys "$window" alt+r
        check "$case: the about box is open" test -n "$(visible_window_of "$pid" '^Information$')"
        ;;
    menu)
        press_keys "$window" alt+z
        sleep 0.5
        ;;
    *) sleep 1 ;; # a few hundred steps
    esac
    kill -s "$signal" "$pid"
    wait_for_exit "$pid" 20
    check "$case: exit code 0 (was $code)" test "$code" = 0
    check "$case: the view released its resources before the exit" \
        grep -Eq 'DoneGL: scene list [0-9]+ deleted, context released' "$err"
    sed 's/^/    stderr: /' "$err"
    rm -f "$err"
done
exit $((failures > 0))
