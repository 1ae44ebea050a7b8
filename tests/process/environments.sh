#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Started where it cannot show its window, the program says why in one line on stderr and
# exits at once with code 1: no abort, and no message box that nobody could see.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
run_on_display "$2" "$0" "$@"
program=$1
require xdotool

no_display='^kurbelschau: Kein Bildschirm zu öffnen: .*xvfb-run -a '
no_opengl='^kurbelschau: .*kein OpenGL'
free_display=":$((RANDOM % 1000 + 5000))"
while [[ -e /tmp/.X11-unix/X${free_display#:} ]]; do
    free_display=":$((${free_display#:} + 1))"
done

# name | environment (env arguments) | line expected on stderr
cases=(
    "no display|-u DISPLAY -u WAYLAND_DISPLAY|$no_display"
    "display naming no server|-u WAYLAND_DISPLAY DISPLAY=$free_display|$no_display"
    "offscreen platform|QT_QPA_PLATFORM=offscreen|$no_opengl"
    "offscreen platform, no display|-u DISPLAY QT_QPA_PLATFORM=offscreen|$no_opengl"
    "minimal platform|QT_QPA_PLATFORM=minimal|$no_opengl"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name environment expected <<<"$case"
    err=$(mktemp)
    # shellcheck disable=SC2086
    env $environment "${tested[@]}" "$program" 2>"$err" &
    pid=$!
    wait_for_exit "$pid" 15
    check "$name: exit code 1 at once (was $code)" test "$code" = 1
    check "$name: the reason, once, on stderr" test "$(grep -cE "$expected" "$err")" = 1
    check "$name: nothing else from the program" test "$(grep -c '^kurbelschau' "$err")" = 1
    sed 's/^/    stderr: /' "$err"
    rm -f "$err"
done
exit $((failures > 0))
