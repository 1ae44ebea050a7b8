#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on the current X display or, when there is none, on a private Xvfb of its own
# (so tests with a real OpenGL window run on a machine without a desktop). Extra server
# arguments may come in XVFB_ARGS, for instance "-extension GLX".
set -uo pipefail
if [[ -n "${DISPLAY:-}" && -z "${XVFB_ARGS:-}" ]]; then
    exec "$@"
fi
tmp=$(mktemp -d)
# -displayfd lets the server pick a free display number, so parallel tests never collide.
# -noreset: by default the server resets when its last client leaves, and drops a client that
# connects during the reset; a test that starts the program right after a tool's connection
# closed then saw "the X server does not answer".
# shellcheck disable=SC2086
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp ${XVFB_ARGS:-} 3>"$tmp/display" 2>"$tmp/log" &
server=$!
for _ in $(seq 200); do
    [[ -s "$tmp/display" ]] && break
    sleep 0.05
done
if [[ ! -s "$tmp/display" ]]; then
    echo "with_display: Xvfb did not start" >&2
    cat "$tmp/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$tmp"
    exit 1
fi
export DISPLAY=":$(head -n1 "$tmp/display")"
"$@"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$tmp"
exit $rc
