#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the browser edition's tests in Debian's headless Chromium: the page built by
# web/build.sh, its pictures against the exporter's (KURBELSCHAU_EXPORT, else build/'s), every
# control through real input events, the states a link names, and the file alone on disk.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/tests"
# The test driver, exactly as the lockfile pins it; it brings no browser of its own.
npm ci --no-audit --no-fund --loglevel=error
node --test --test-concurrency=1 ./*.test.mjs
