#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Windows that another X client destroys (xdotool windowclose, as xkill would): the main window
# ends the program as if its user had closed it (exit code 0, the view's resources let go on
# the normal way out, nothing else on stderr), and so does the view's OpenGL window inside it,
# which leaves nothing to draw into; the chart, destroyed alone, leaves the program
# running and is shown again by Ctrl+T or the menu "Ansicht → Taktdiagramm", as often as asked.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
run_on_display "$2" "$0" "$@"
program=$1
require xdotool
require xwininfo

released='^kurbelschau\.view: DoneGL: scene list [0-9]+ deleted, context released$'

show_chart() { # main window, how: shortcut or menu
    case $2 in
    shortcut) press_keys "$1" ctrl+t ;;
    menu) press_keys "$1" alt+a t ;;
    esac
}

# Destroys the chart and shows it again, twice; each time it must be a new, visible window.
chart_comes_back() { # case, pid, main window, chart, how
    local case=$1 pid=$2 window=$3 chart=$4 how=$5 round
    for round in 1 2; do
        xdotool windowclose "$chart"
        sleep 1
        check "$case, round $round: the program runs on" kill -0 "$pid"
        check "$case, round $round: the chart is gone" \
            test -z "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Taktdiagramm')"
        show_chart "$window" "$how"
        chart=$(chart_of "$pid")
        check "$case, round $round: shown again by the $how" test -n "$chart"
        [[ -z $chart ]] && return
    done
}

# what another client destroys | how the chart is opened first (empty: not opened)
cases=(
    "main window|"
    "view's OpenGL window|"
    "main window beside the chart|shortcut"
    "chart|shortcut"
    "chart|menu"
)
for case in "${cases[@]}"; do
    IFS='|' read -r destroyed how <<<"$case"
    case="$destroyed destroyed${how:+, the chart opened by the $how}"
    err=$(mktemp)
    QT_LOGGING_RULES="kurbelschau.view.debug=true" "${tested[@]}" "$program" 2>"$err" &
    pid=$!
    window=$(window_of "$pid")
    check "$case: the window is shown" test -n "$window"
    chart=
    if [[ -n $window && -n $how ]]; then
        show_chart "$window" "$how"
        chart=$(chart_of "$pid")
        check "$case: the chart is shown by the $how" test -n "$chart"
    fi
    if [[ $destroyed == chart && -n $chart ]]; then
        chart_comes_back "$case" "$pid" "$window" "$chart" "$how"
        press_keys "$window" alt+b
    elif [[ $destroyed == "main window"* && -n $window ]]; then
        xdotool windowclose "$window"
    elif [[ $destroyed == "view's OpenGL window" && -n $window ]]; then
        # The main window's one native child.
        view=$(xwininfo -children -id "$window" | awk '$1 ~ /^0x/ {print $1; exit}')
        check "$case: the view has a window of its own" test -n "$view"
        xdotool windowclose "$view"
    fi
    wait_for_exit "$pid" 20
    check "$case: exit code 0 (was $code)" test "$code" = 0
    check "$case: one line on stderr, the view's resources let go" \
        test "$(wc -l <"$err")" = 1 -a "$(grep -cE "$released" "$err")" = 1
    sed 's/^/    stderr: /' "$err"
    rm -f "$err"
done
exit $((failures > 0))
