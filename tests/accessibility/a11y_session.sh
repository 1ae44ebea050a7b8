#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private D-Bus session whose accessibility bus is up before it starts: Qt
# joins that bus only when it is there already, it does not start it.
#   a11y_session.sh COMMAND [ARGUMENTS]
set -euo pipefail
if [[ -z ${KURBELSCHAU_A11Y_SESSION:-} ]]; then
    KURBELSCHAU_A11Y_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress)
address=${address//[[:space:]]/}
# The launcher names the bus as it starts it; on a busy machine its daemon may not answer yet,
# and a program that finds it mute gives accessibility up for good.
for ((tries = 0; tries < 100; ++tries)); do
    if dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId >/dev/null 2>&1; then
        exec "$@"
    fi
    sleep 0.1
done
echo "a11y_session.sh: the accessibility bus at $address does not answer" >&2
exit 1
