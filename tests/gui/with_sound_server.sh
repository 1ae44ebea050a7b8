#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with a private PulseAudio server whose only device is a null sink, named in
# PULSE_SERVER: a sound device for the tests on a machine without one. Exits 77 (skipped)
# where PulseAudio is not installed.
set -euo pipefail
if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "PulseAudio is not installed: no sound server for the test" >&2
    exit 77
fi
dir=$(mktemp -d)
HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=yes \
    -L "module-null-sink sink_name=ignitions" \
    -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
export PULSE_SERVER="unix:$dir/native"
for _ in $(seq 100); do
    if pactl info >/dev/null 2>&1; then
        break
    fi
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    cat "$dir/log" >&2
    exit 1
fi
"$@"
