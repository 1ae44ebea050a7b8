#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the browser edition's tests in Debian's headless Chromium: the page built by
# web/build.sh, its pictures against the exporter's (KURBELSCHAU_EXPORT, else build/'s), every
# control through real input events, the states a link names, and the file alone on disk.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
# Debian's npm only where no npm is there: a newer Node.js brings its own, which Debian's would
# conflict with.
if ! command -v npm >/dev/null; then
    install_missing npm
fi
cd "$REPO_ROOT/web/tests"
# The test driver, exactly as the lockfile pins it; it brings no browser of its own.
npm ci --no-audit --no-fund --loglevel=error
# One file at a time, as each starts a Chromium of its own; Debian 12's Node.js 18 has no
# --test-concurrency to say so.
failed=()
for file in ./*.test.mjs; do
    node --test "$file" || failed+=("$file")
done
if ((${#failed[@]} > 0)); then
    echo "Page tests failed in: ${failed[*]}" >&2
    exit 1
fi
