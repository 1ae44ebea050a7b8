#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line is answered without a display: --help and --version end at once with code 0;
# Qt's standard options pass through to Qt; an option nobody knows is refused with code 2.
# Arguments: the program, then the version it must report.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
program=$1
version=${2//./\\.}
# No display: a program that tried to start instead of answering would fail visibly.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
ulimit -c 0

# arguments | exit code | pattern of stdout (empty: nothing) | pattern of stderr (empty: nothing)
cases=(
    "--version|0|^kurbelschau $version\$|"
    "--version|0|^License MIT: the MIT License <https://spdx.org/licenses/MIT.html>\.\$|"
    "-v|0|^kurbelschau $version\$|"
    "--help|0|^Usage: kurbelschau \[options\]|"
    "-h|0|-v, --version|"
    "-style Fusion -platform offscreen --version|0|^kurbelschau $version\$|"
    "-reverse -geometry 640x480+0+0 -style=Windows -h|0|^Usage: |"
    "--frobnicate|2||^kurbelschau: Unknown option 'frobnicate'"
    "-x --version|2||^kurbelschau: Unknown option 'x'"
    "stray|2||^kurbelschau: unexpected argument 'stray'"
    "-geometry|2||Missing value after '-geometry'"
    # Reaches Qt, which alone knows the platforms (and aborts on an unknown one).
    "-platform nosuchplatform|134||\"nosuchplatform\""
)

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for case in "${cases[@]}"; do
    IFS='|' read -r arguments code stdout_pattern stderr_pattern <<<"$case"
    # shellcheck disable=SC2086
    timeout 20 "$program" $arguments >"$out" 2>"$err"
    got=$?
    check "'$arguments' exits with $code (was $got)" test "$got" = "$code"
    for stream in out err; do
        pattern=$stdout_pattern
        [[ $stream == err ]] && pattern=$stderr_pattern
        if [[ -z $pattern ]]; then
            check "'$arguments' writes nothing to std$stream" test ! -s "${!stream}"
        else
            check "'$arguments' writes /$pattern/ to std$stream" grep -Eq -- "$pattern" "${!stream}"
        fi
    done
done

# The same answers in German under a German locale (the catalogue's source language).
german=(
    "--help|0|^Kurbelschau zeigt den Viertaktzyklus von V-Motoren|"
    "--version|0|^Lizenz MIT: die MIT-Lizenz|"
    "stray|2||^kurbelschau: unerwartetes Argument „stray“"
    "stray|2||^„kurbelschau --help“ zeigt mehr dazu"
)
for case in "${german[@]}"; do
    IFS='|' read -r arguments code stdout_pattern stderr_pattern <<<"$case"
    # shellcheck disable=SC2086
    LC_ALL=de_DE.UTF-8 timeout 20 "$program" $arguments >"$out" 2>"$err"
    got=$?
    check "German '$arguments' exits with $code (was $got)" test "$got" = "$code"
    if [[ -n $stdout_pattern ]]; then
        check "German '$arguments' writes /$stdout_pattern/" grep -Eq -- "$stdout_pattern" "$out"
    else
        check "German '$arguments' writes /$stderr_pattern/" grep -Eq -- "$stderr_pattern" "$err"
    fi
done
exit $((failures > 0))
