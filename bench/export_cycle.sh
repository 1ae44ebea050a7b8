#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One V12 working cycle (180 frames at 515 x 434, 4 degrees a frame) exported as PNG frames,
# GIF and WebP: seconds and file sizes. Then the exporter's frames alone (drawing and reading
# back) beside the window's frame rate for the same case, both measured in this run, twice,
# alternating, so the machine's load falls on both alike.
# Argument: the build folder with kurbelschau-export, export_frames and frame_rate.
set -euo pipefail
build=$(realpath "${1:-build-bench}")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exporter=$build/export/kurbelschau-export
timed_frames=360
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
now() { date +%s.%N; }

echo "processors: $(nproc), load (1, 5, 15 min) before: $(load)"
printf '%-8s %9s %12s\n' output seconds bytes
mkdir "$work/frames"
for output in frames gif webp; do
    case $output in
    frames) args=(--frames "$work/frames") ;;
    *) args=(--cycle "$work/cycle.$output") ;;
    esac
    start=$(now)
    env -u DISPLAY "$exporter" --quiet --layout 12 --step 4 "${args[@]}"
    end=$(now)
    if [[ $output == frames ]]; then
        bytes=$(du -cb "$work"/frames/*.png | tail -n1 | cut -f1)
    else
        bytes=$(stat -c %s "$work/cycle.$output")
    fi
    printf '%-8s %9.2f %12d\n' "$output" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" \
        "$bytes"
done
echo "PNG frames: $(ls "$work/frames" | wc -l) files"

echo
echo "V12 faces, frames per second: the exporter's frames alone against the window"
for round in 1 2; do
    exported=$(env -u DISPLAY "$build/bench/export_frames" "$timed_frames" |
        awk '$1 == "V12" && $2 == "faces" && !seen++ { print $5 }')
    window=$(QT_QPA_PLATFORM=xcb "$root/tests/with_display.sh" "$build/bench/frame_rate" \
        "$timed_frames" 2>/dev/null | awk '$1 == "V12" && $2 == "faces" && !seen++ { print $6 }')
    printf 'round %d: exporter %6.1f fps, window %6.1f fps, ratio %5.1f %%\n' "$round" \
        "$exported" "$window" "$(awk -v e="$exported" -v w="$window" 'BEGIN { print 100 * e / w }')"
done
echo "load after: $(load)"
