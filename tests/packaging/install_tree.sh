#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` into a temporary prefix puts exactly the programs, their man pages, the
# desktop entry, the icon and the AppStream data there, and the programs run from it.
# Arguments: the build folder, the application id, the version, then the user programs.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
build=$1
shift

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# One level below the temporary folder, so that validate-tree sees the prefix as usr/.
prefix=$root/usr
if ! cmake --install "$build" --prefix "$prefix" >"$root/install.log"; then
    cat "$root/install.log" >&2
    exit 1
fi
check_installed_tree "$prefix" "$@"
exit $((failures > 0))
