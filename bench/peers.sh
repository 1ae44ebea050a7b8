#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The exporter's GIF and lossless WebP beside the tools a user would take instead, on the same
# frames: ffmpeg's GIF with one palette for the cycle (palettegen in diff mode, paletteuse) and
# with a palette per frame, and img2webp's lossless WebP. One working cycle (180 frames) per
# case, the V6 in faces and the V12 in lines, at scale 1 and 2. The exporter draws the frames
# once as PNG; the peers' times include that drawing. The error is that of the frames as a
# player shows them against the exact ones (bench/frame_error: ffmpeg decodes the GIFs, libwebp
# the WebP files), the mean and the largest (most) difference of a channel, 0 to 255.
# Installs Debian's ffmpeg and webp (img2webp) when missing: the benchmark's tools, not the
# program's.
# Arguments: the build folder with bench/frame_error (default build-bench), and the exporter
# to measure (default the build folder's).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-build-bench}")
exporter=$(realpath "${2:-$build/export/kurbelschau-export}")
frame_error=$build/bench/frame_error
frame_rate=25 # the exporter's default delay of 40 ms
delay_ms=40

source "$root/scripts/setup.sh"
install_missing ffmpeg webp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a + b }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
kib() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.0f", b / 1024 }'; }
gif_error() { ffmpeg -v error -i "$1" -fps_mode passthrough -f rawvideo -pix_fmt rgb24 - |
    "$frame_error" "$work/frames" -; }

# Runs a command and sets `took` to its wall seconds.
timed() {
    local start
    start=$(now)
    "$@"
    took=$(seconds "$start" "$(now)")
}

# Prints a row of the table and keeps its figures under `key` for the ratios.
declare -A took_s bytes mean_error
row() { # key, case, tool, seconds, file, error ("mean largest")
    local key=$1 mean largest
    shift
    read -r mean largest <<<"$5"
    took_s[$key]=$3
    bytes[$key]=$(stat -c %s "$4")
    mean_error[$key]=$mean
    printf '| %-12s | %-35s | %7s s | %9s KiB | %6s | %4s |\n' "$1" "$2" "$3" "$(kib "$4")" \
        "$mean" "$largest"
}

echo "processors: $(nproc), load (1, 5, 15 min) before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "exporter: $exporter"
echo "$(ffmpeg -version | head -n1); webp $(dpkg-query -W -f='${Version}' webp)"
printf '| %-12s | %-35s | %9s | %13s | %6s | %4s |\n' case tool time size mean most
printf '|%s|%s|%s|%s|%s|%s|\n' -------------- ------------------------------------- \
    ----------- --------------- -------- ------
cases=("V6 faces:--layout 6 --style faces" "V6 faces x2:--layout 6 --style faces --scale 2"
    "V12 lines:--layout 12 --style lines" "V12 lines x2:--layout 12 --style lines --scale 2")
ratios=()
for entry in "${cases[@]}"; do
    name=${entry%%:*}
    read -ra state <<<"${entry#*:}"
    run=("$exporter" --quiet "${state[@]}" --step 4)
    rm -rf "$work/frames" && mkdir "$work/frames"
    timed env -u DISPLAY "${run[@]}" --frames "$work/frames"
    frames=$took
    png=("$work"/frames/frame-*.png)

    timed env -u DISPLAY "${run[@]}" --cycle "$work/own.gif"
    row gif "$name" "--cycle x.gif" "$took" "$work/own.gif" "$(gif_error "$work/own.gif")"
    timed ffmpeg -v error -framerate $frame_rate -i "$work/frames/frame-%04d.png" \
        -vf "split[a][b];[a]palettegen=stats_mode=diff[p];[b][p]paletteuse" "$work/two-pass.gif"
    row two-pass "" "--frames + ffmpeg two-pass (diff)" "$(plus "$frames" "$took")" \
        "$work/two-pass.gif" "$(gif_error "$work/two-pass.gif")"
    timed ffmpeg -v error -framerate $frame_rate -i "$work/frames/frame-%04d.png" \
        -vf "split[a][b];[a]palettegen=stats_mode=single[p];[b][p]paletteuse=new=1" \
        "$work/per-frame.gif"
    row per-frame "" "--frames + ffmpeg palette per frame" "$(plus "$frames" "$took")" \
        "$work/per-frame.gif" "$(gif_error "$work/per-frame.gif")"

    timed env -u DISPLAY "${run[@]}" --cycle "$work/own.webp"
    row webp "" "--cycle x.webp" "$took" "$work/own.webp" \
        "$("$frame_error" "$work/frames" "$work/own.webp")"
    timed img2webp -loop 0 -lossless -d $delay_ms "${png[@]}" -o "$work/img2webp.webp" \
        >/dev/null 2>&1
    row img2webp "" "--frames + img2webp -lossless" "$(plus "$frames" "$took")" \
        "$work/img2webp.webp" "$("$frame_error" "$work/frames" "$work/img2webp.webp")"
    rm -f "$work"/*.gif "$work"/*.webp
    faster=$(awk -v a="${took_s[two-pass]}" -v b="${took_s[per-frame]}" \
        'BEGIN { print a < b ? a : b }')
    gif="GIF size $(ratio "${bytes[gif]}" "${bytes[two-pass]}") of two-pass, mean error"
    gif+=" $(ratio "${mean_error[gif]}" "${mean_error[per-frame]}") of per-frame, time"
    gif+=" $(ratio "${took_s[gif]}" "$faster") of the faster ffmpeg"
    webp="WebP size $(ratio "${bytes[webp]}" "${bytes[img2webp]}"), time"
    webp+=" $(ratio "${took_s[webp]}" "${took_s[img2webp]}") of img2webp"
    ratios+=("$name: $gif; $webp")
done
echo
printf '%s\n' "${ratios[@]}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
