#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The two ways a user ends the program: "&Beenden" by its shortcut Alt+B, and closing the
# window. Either must end the process at once with exit code 0, after the view has let go of
# its OpenGL resources.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
run_on_display "$2" "$0" "$@"
program=$1
require xdotool python3

for how in shortcut close; do
    err=$(mktemp)
    QT_LOGGING_RULES="kurbelschau.view.debug=true" "${tested[@]}" "$program" 2>"$err" &
    pid=$!
    window=$(window_of "$pid")
    check "$how: the window is shown" test -n "$window"
    if [[ -n $window ]]; then
        case $how in
        shortcut) press_keys "$window" alt+b ;;
        close) request_close "$window" ;;
        esac
    fi
    wait_for_exit "$pid" 20
    check "$how: exit code 0 (was $code)" test "$code" = 0
    check "$how: the view released its resources before the exit" \
        grep -Eq 'DoneGL: scene list [0-9]+ deleted, context released' "$err"
    sed 's/^/    stderr: /' "$err"
    rm -f "$err"
done
exit $((failures > 0))
