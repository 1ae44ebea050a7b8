#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The exporter's command line, run without a display: every bad input gives one line on
# stderr that names the option, exit code 2 and no file; without OpenGL it says so and exits
# with 1; --help and --version are well formed.
# Argument: the exporter.
set -uo pipefail
exporter=$(realpath "$1")
unset DISPLAY WAYLAND_DISPLAY

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.bash"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
touch "$work/plain-file"

# Runs the exporter in an empty output folder; sets code, err (stderr) and left (files left).
run() {
    rm -rf "$work/out" && mkdir "$work/out"
    (cd "$work/out" && "${tested[@]}" "$exporter" "$@" 2>"$work/err" >"$work/stdout")
    code=$?
    err=$(cat "$work/err")
    left=$(ls -A "$work/out")
}

# A bad input: exit 2, one line naming the option, nothing written.
bad() { # the text the message must contain, then the arguments
    local names=$1
    shift
    run "$@"
    local what="$* -> exit 2, one line naming $names, no file"
    if [[ $code == 2 && $(wc -l <"$work/err") == 1 && $err == kurbelschau-export:*"$names"* &&
        -z $left ]]; then
        echo "ok: $what"
    else
        echo "FAIL: $what; got exit $code, stderr '$err', files '$left'" >&2
        failures=$((failures + 1))
    fi
}

bad "--bogus" --bogus --out p.png
bad "-q" -q --out p.png
# A long option with one dash names the option meant.
bad "-layout: no such option; did you mean --layout?" -layout 8 --out p.png
bad "did you mean --style?" --out p.png -style=lines
bad "--style" --style Fläche --out p.png
bad "'--layout'" --out p.png --layout
bad "--layout" --layout 7 --out p.png
bad "--layout" --layout six --out p.png
# One rule for every number: no spaces, no plus sign, no exponent, nothing but finite numbers.
bad "--layout" --layout " 6" --out p.png
bad "--layout" --layout "6 " --out p.png
bad "--layout" --layout +6 --out p.png
bad "--angle" --angle 1e2 --out p.png
bad "--zoom" --zoom 0x10 --out p.png
bad "--delay" --delay " 40" --cycle c.gif
bad "--webp-quality" --webp-quality +50 --cycle c.webp
bad "--size" --size " 515x434" --out p.png
bad "--size" --size "515x434 " --out p.png
bad "--size" --size 515x+434 --out p.png
bad "--scale" --scale "2 " --out p.png
bad "--scale" --scale +2 --out p.png
bad "--scale" --scale 2e0 --out p.png
bad "--scale" --scale nan --out p.png
bad "--scale" --scale inf --out p.png
bad "--turn" --turn "15, 1,0,0" --out p.png
bad "--turn" --turn +15,1,0,0 --out p.png
bad "--turn" --turn 1e40,1,0,0 --out p.png
bad "--style" --style wire --out p.png
bad "--direction" --direction up --out p.png
bad "--angle" --angle 720 --out p.png
bad "--angle" --angle -1 --out p.png
bad "--angle" --angle 12.5 --out p.png
bad "--step" --step 5 --cycle c.gif
bad "--zoom" --zoom 0 --out p.png
bad "--zoom" --zoom 101 --out p.png
bad "--turn" --turn sideways --out p.png
bad "--turn" --turn 10,0,0,0 --out p.png
bad "--size" --size 0x434 --out p.png
bad "--size" --size 515x0 --out p.png
bad "--size" --size 515 --out p.png
bad "--size" --size 100000x434 --out p.png
bad "--scale" --scale 0 --out p.png
bad "--scale" --scale 2000x434 --out p.png
bad "--size/--scale" --size 4000x400 --scale 16 --out p.png
bad "--delay" --delay 5 --cycle c.gif
bad "--webp-quality" --webp-quality 50 --out p.png
bad "--webp-quality" --webp-quality 50 --cycle c.gif
bad "--webp-quality" --webp-quality 101 --cycle c.webp
bad "--effort" --effort 10 --cycle c.webp
bad "--effort" --effort -1 --cycle c.webp
bad "--effort" --effort 2 --cycle c.gif
bad "--effort" --effort 2 --webp-quality 50 --cycle c.webp
bad "--out" --out p.jpg
bad "--out" --out p
bad "--cycle" --cycle c.png
bad "--cycle" --cycle c.mp4
bad "--out" --out "$work/missing/p.png"
bad "--out" --out /proc/p.png
bad "--cycle" --cycle /proc/c.webp
bad "--frames" --frames "$work/missing"
bad "--frames" --frames "$work/plain-file"
bad "--frames" --frames /proc
bad "--chart" --chart c.jpg
bad "--chart" --chart /proc/c.svg
bad "--worksheet" --worksheet w.png
bad "--worksheet" --worksheet /proc/w.pdf
bad "--worksheet-blanks: only with --worksheet" --worksheet-blanks --chart c.svg
bad "--out, --cycle, --frames, --chart or --worksheet" --layout 8
bad "argument 'p.png'" p.png

# No OpenGL to be had: EGL finds no vendor library.
run --out p.png
code_with_gl=$code
__EGL_VENDOR_LIBRARY_FILENAMES=$work/no-such-vendor.json run --out p.png
check "without OpenGL: exit 1 (was $code)" test "$code" = 1
check "without OpenGL: the reason on stderr" grep -q '^kurbelschau-export: no OpenGL' "$work/err"
check "without OpenGL: no file" test -z "$left"
check "with OpenGL and no display: exit 0 (was $code_with_gl)" test "$code_with_gl" = 0

# The working-cycle chart needs no OpenGL: SVG, and PNG times the scale.
__EGL_VENDOR_LIBRARY_FILENAMES=$work/no-such-vendor.json run --layout 8 --angle 136 --chart c.svg
check "chart as SVG without OpenGL: exit 0, nothing on stderr (was $code: $err)" \
    test "$code" = 0 -a -z "$err"
check "chart as SVG: an SVG file of the V8 chart" \
    grep -q 'Taktdiagramm V8' "$work/out/c.svg"
run --layout 12 --direction ccw --scale 2 --chart c.png
check "chart as PNG: exit 0 (was $code: $err)" test "$code" = 0
check "chart as PNG: 1280 x 820 pixels at scale 2" python3 - "$work/out/c.png" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read(24)
sys.exit(0 if data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (1280, 820) else 1)
PY

# Interrupted while a cycle is being written: the files begun so far go. Job control, so that
# the background job does not start with SIGINT ignored (an ignored signal stays ignored).
set -m
rm -rf "$work/out" && mkdir "$work/out"
"${tested[@]}" "$exporter" --quiet --layout 12 --scale 3 --cycle "$work/out/c.webp" --frames "$work/out" \
    2>"$work/err" &
pid=$!
for _ in $(seq 100); do
    [[ -n $(ls -A "$work/out") ]] && break
    sleep 0.1
done
kill -INT "$pid"
wait "$pid"
code=$?
check "interrupted: exit 1 (was $code)" test "$code" = 1
check "interrupted: says so" grep -q '^kurbelschau-export: interrupted' "$work/err"
check "interrupted: no file left ($(ls -A "$work/out" | head -3 | tr '\n' ' '))" \
    test -z "$(ls -A "$work/out")"

# The panel's German style names are the exporter's too: the same picture as the English ones.
run --style Linien --angle 30 --out de.png
cp "$work/out/de.png" "$work/de.png" 2>/dev/null
run --style lines --angle 30 --out en.png
check "--style Linien draws the lines style" cmp -s "$work/de.png" "$work/out/en.png"

run --help
check "--help: exit 0" test "$code" = 0
check "--help: a usage line" grep -qx 'Usage: kurbelschau-export \[options\]' "$work/stdout"
check "--help: says what the picture holds" grep -q 'digit of the cylinder' "$work/stdout"
check "--help: lists the options" grep -q '^  --cycle <FILE>' "$work/stdout"
check "--help: lists the worksheet's" grep -q '^  --worksheet-blanks' "$work/stdout"
# Every option --help lists is one the exporter takes, in either language (Qt's --help-all,
# which it does not take, is not listed).
for locale in C de_DE.UTF-8; do
    LC_ALL=$locale run --help
    check "--help under $locale: no --help-all" bash -c "! grep -q -- --help-all '$work/stdout'"
    for option in $(grep -oE -- '^  (-[a-z], )?--[a-z-]+' "$work/stdout" | grep -oE -- '--[a-z-]+'); do
        LC_ALL=$locale run "$option"
        check "--help under $locale lists $option, which is taken" \
            bash -c "! grep -qE 'no such option|gibt es nicht' '$work/err'"
    done
done
run --version
check "--version: name and version" grep -qx 'kurbelschau-export [0-9][0-9.]*' "$work/stdout"
check "--version: the licence on the second line" test "$(sed -n 2p "$work/stdout")" = \
    'License MIT: the MIT License <https://spdx.org/licenses/MIT.html>.'

# English for a terminal under C and POSIX as under any other language but German.
cp "$work/stdout" "$work/version-c"
run --help
cp "$work/stdout" "$work/help-c"
for locale in C POSIX en_GB.UTF-8 fr_FR.UTF-8; do
    LC_ALL=$locale run --help
    check "--help under $locale: as under C.UTF-8" cmp -s "$work/help-c" "$work/stdout"
done
LC_ALL= LC_MESSAGES= LANG= run --version
check "--version without a locale: as under C.UTF-8" cmp -s "$work/version-c" "$work/stdout"

# German under a German locale: stream | pattern | arguments.
german=(
    "stdout|^Zeichnet die Ansicht des Kurbelschau-Fensters, |--help"
    "stdout|^  --out <DATEI.png> +Schreibt ein Bild des Zustands als PNG\.$|--help"
    "stdout|^Lizenz MIT: die MIT-Lizenz <https://spdx.org/licenses/MIT.html>\.$|--version"
    "stderr|^kurbelschau-export: --angle: „720“ ist ungültig; erlaubt ist eine ganze Zahl von 0 bis 719$|--angle 720 --out p.png"
    "stderr|^kurbelschau-export: --out: „p.jpg“ ist ungültig; erlaubt ist ein Dateiname mit der Endung \.png$|--out p.jpg"
    "stderr|^kurbelschau-export: nichts zu schreiben; |--layout 8"
)
for case in "${german[@]}"; do
    IFS='|' read -r stream pattern arguments <<<"$case"
    # shellcheck disable=SC2086
    LC_ALL=de_DE.UTF-8 run $arguments
    file=$work/stdout
    [[ $stream == stderr ]] && file=$work/err
    check "German '$arguments' writes /$pattern/ to $stream" grep -Eq -- "$pattern" "$file"
done
LC_ALL=de_DE.UTF-8 run --help
check "German --help: the description right after the usage line" \
    grep -q '^Zeichnet die Ansicht' <(sed -n 2p "$work/stdout")

# The chart is the window's text: German under C as under German, English under English.
chart_under() { # locale, file to keep the chart in
    LC_ALL=$1 run --layout 8 --angle 136 --chart c.png
    cp "$work/out/c.png" "$2"
}
chart_under C.UTF-8 "$work/chart-c.png"
chart_under de_DE.UTF-8 "$work/chart-de.png"
chart_under en_US.UTF-8 "$work/chart-en.png"
check "chart under de_DE.UTF-8: the same PNG as under C.UTF-8" \
    cmp -s "$work/chart-c.png" "$work/chart-de.png"
check "chart under en_US.UTF-8: another PNG than under C.UTF-8" \
    test -s "$work/chart-en.png" -a -n "$(cmp "$work/chart-c.png" "$work/chart-en.png")"

exit $((failures > 0))
