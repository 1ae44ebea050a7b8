#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With the working-cycle chart open, the program still ends with its main window: by Alt+B
# pressed in the chart, and by closing the main window. Closing the chart alone ends nothing.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
run_on_display "$2" "$0" "$@"
program=$1
require xdotool python3

for how in shortcut-in-chart close-main close-chart-first; do
    "${tested[@]}" "$program" 2>/dev/null &
    pid=$!
    window=$(window_of "$pid")
    check "$how: the window is shown" test -n "$window"
    [[ -n $window ]] && press_keys "$window" ctrl+t
    chart=$(chart_of "$pid")
    check "$how: Ctrl+T opens the chart" test -n "$chart"
    if [[ -n $window && -n $chart ]]; then
        case $how in
        shortcut-in-chart) press_keys "$chart" alt+b ;;
        close-main) request_close "$window" ;;
        close-chart-first)
            request_close "$chart"
            sleep 1
            check "$how: closing the chart leaves the program running" kill -0 "$pid"
            press_keys "$window" alt+b
            ;;
        esac
    fi
    wait_for_exit "$pid" 20
    check "$how: exit code 0 (was $code)" test "$code" = 0
done
exit $((failures > 0))
