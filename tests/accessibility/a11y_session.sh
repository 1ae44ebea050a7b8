#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private D-Bus session whose accessibility bus is up before it starts: Qt
# joins that bus only when it is there already, it does not start it.
#   a11y_session.sh COMMAND [ARGUMENTS]
set -euo pipefail
if [[ -z ${KURBELSCHAU_A11Y_SESSION:-} ]]; then
    KURBELSCHAU_A11Y_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
exec "$@"
