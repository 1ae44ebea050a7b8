#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no way to an OpenGL context the program says so on stderr and in a message box, and
# exits with a non-zero code once the box is closed. The X server runs without GLX; Qt would
# then try EGL on its own (and, with Mesa, succeed), so that path is switched off too.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
XVFB_ARGS="-extension GLX" run_on_display "$2" "$0" "$@"
program=$1
require xdotool

err=$(mktemp)
QT_XCB_GL_INTEGRATION=none "${tested[@]}" "$program" 2>"$err" &
pid=$!
box=$(window_of "$pid")
check "a message box is shown" test -n "$box"
if [[ -n $box ]]; then
    press_keys "$box" Return
fi
wait_for_exit "$pid" 20
check "exit code not 0 (was $code)" test "$code" != 0 -a "$code" != timeout
check "the reason is on stderr" grep -q '^kurbelschau: .*kein OpenGL' "$err"
sed 's/^/    stderr: /' "$err"
rm -f "$err"
exit $((failures > 0))
