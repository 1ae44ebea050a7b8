#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window read over AT-SPI (window_tree.py) on a private D-Bus session with its
# accessibility bus, and a display of its own.
#   window_tree.sh PROGRAM WITH_DISPLAY
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program=$1 with_display=$2
# Debian's python3 holds pyatspi, whichever python3 comes first on the path.
exec bash "$here/a11y_session.sh" bash "$with_display" /usr/bin/python3 "$here/window_tree.py" "$program"
