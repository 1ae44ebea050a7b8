#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An X server without the GLX extension: Qt takes its OpenGL context through EGL, and the
# program runs as anywhere else (shown, turning, ended by Alt+B with code 0).
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
XVFB_ARGS="-extension GLX" run_on_display "$2" "$0" "$@"
program=$1
require xdotool

err=$(mktemp)
QT_LOGGING_RULES="kurbelschau.view.debug=true" "${tested[@]}" "$program" 2>"$err" &
pid=$!
window=$(window_of "$pid")
check "the window is shown" test -n "$window"
sleep 1
if [[ -n $window ]]; then
    press_keys "$window" alt+b
fi
wait_for_exit "$pid" 20
check "exit code 0 (was $code)" test "$code" = 0
check "the view had a context and released it" \
    grep -Eq 'DoneGL: scene list [0-9]+ deleted, context released' "$err"
sed 's/^/    stderr: /' "$err"
rm -f "$err"
exit $((failures > 0))
