#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, script and build file of the project names its licence on one line at its top
# (after a #! or XML/doctype line): MIT, the AppStream data CC0-1.0. Needs the git checkout.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if ! git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    echo "ok: not a git checkout; nothing to check"
    exit 0
fi
# Files without room for a comment (JSON, the generated catalogue, pictures) and texts that
# are not code (the licence, the README, Debian's changelog and copyright) carry none.
exempt='(^|/)(LICENSE|README\.md|\.gitignore|copyright|changelog\.in|package(-lock)?\.json)$|\.(png|ts)$'
missing=()
while IFS= read -r file; do
    [[ $file =~ $exempt ]] && continue
    expected=MIT
    [[ $file == *metainfo.xml.in ]] && expected=CC0-1.0
    if ! head -n 2 "$root/$file" | grep -q "SPDX-License-Identifier: $expected\b"; then
        missing+=("$file")
    fi
done < <(git -C "$root" ls-files | grep -v '^web/tests/node_modules/')
check "every project file names its licence (missing: ${missing[*]:-none})" test ${#missing[@]} -eq 0
exit $((failures > 0))
