#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The English catalogue holds exactly the texts the code marks, every one translated: lupdate
# run on a copy must change nothing, and no message may stay unfinished.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/i18n/kurbelschau_en.ts" "$work/copy.ts"
failures=0
bash "$root/scripts/update-translations" "$work/copy.ts" >/dev/null || {
    echo "FAIL: lupdate did not run"
    exit 1
}
if ! diff -u "$root/i18n/kurbelschau_en.ts" "$work/copy.ts"; then
    echo "FAIL: the catalogue is behind the code: run scripts/update-translations and translate"
    failures=$((failures + 1))
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/copy.ts"; then
    echo "FAIL: texts without a finished English translation (above)"
    failures=$((failures + 1))
fi
exit $((failures > 0))
