#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On an X server of depth 8 there is no OpenGL visual, and Qt's widgets could not draw a
# message box either: the reason goes to stderr, alone, and the program exits with code 1 at
# once.
# Arguments: the program, then tests/with_display.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
XVFB_ARGS="-screen 0 1280x1024x8" run_on_display "$2" "$0" "$@"
program=$1
require python3

depth=$(python3 -c '
import ctypes
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
print(x11.XDefaultDepth(x11.XOpenDisplay(None), 0))')
check "the X server has depth 8 (has $depth)" test "$depth" = 8

err=$(mktemp)
"${tested[@]}" "$program" 2>"$err" &
pid=$!
wait_for_exit "$pid" 15
check "exit code 1 at once (was $code)" test "$code" = 1
check "the reason is on stderr" grep -q '^kurbelschau: .*kein OpenGL' "$err"
# Qt and Mesa would add lines of their own about the visuals they could not find.
check "nothing but that one line on stderr" test "$(wc -l <"$err")" = 1
sed 's/^/    stderr: /' "$err"
rm -f "$err"
exit $((failures > 0))
