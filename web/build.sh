#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser edition into build-web/kurbelschau.html with Debian's emscripten,
# installing it (and Chromium for the tests) when missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_missing "${WEB_PACKAGES[@]}"
WEB_BUILD_DIR="${KURBELSCHAU_WEB_BUILD_DIR:-$REPO_ROOT/build-web}"
# Debian's emscripten runs its tools on /usr/bin/node, which finds Debian's node modules
# (acorn) only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$REPO_ROOT/web" -B "$WEB_BUILD_DIR" >/dev/null
cmake --build "$WEB_BUILD_DIR" -j"$(nproc)"
