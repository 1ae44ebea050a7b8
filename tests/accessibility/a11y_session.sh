#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private D-Bus session whose accessibility bus is up before it starts: Qt
# joins that bus only when it is there already, it does not start it.
#   a11y_session.sh COMMAND [ARGUMENTS]
set -euo pipefail
if [[ -z ${KURBELSCHAU_A11Y_SESSION:-} ]]; then
    # The accessibility bus's socket lives in XDG_RUNTIME_DIR, else in ~/.cache/at-spi under
    # one fixed name: sessions running side by side (parallel tests) would take each other's.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    XDG_RUNTIME_DIR=$runtime KURBELSCHAU_A11Y_SESSION=1 \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
    exit
fi
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress)
address=${address//[[:space:]]/}
# A program that finds the bus mute as it starts gives accessibility up for good: the bus
# must answer first.
for ((tries = 0; tries < 100; ++tries)); do
    if dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId >/dev/null 2>&1; then
        exec "$@"
    fi
    sleep 0.1
done
echo "a11y_session.sh: the accessibility bus at $address does not answer" >&2
exit 1
