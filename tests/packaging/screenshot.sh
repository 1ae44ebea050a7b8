#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/screenshot remakes the AppStream picture from the program just built: a PNG of the
# whole window, menu bar included, at least the window's start size.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build=$1
out=$(mktemp --suffix=.png)
trap 'rm -f "$out"' EXIT
check "the script runs" env -u DISPLAY KURBELSCHAU_BUILD_DIR="$build" bash "$root/scripts/screenshot" "$out"
size=$(png_size "$out")
width=${size%x*}
height=${size#*x}
# The client area is 605x434 at start; the menu bar adds to the height.
check "the picture holds the whole window ($size)" test "$width" -ge 605 -a "$height" -gt 434
exit $((failures > 0))
