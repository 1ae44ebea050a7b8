#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Nothing lost, nothing replaced: whatever stands where the exporter is to write, and whatever
# ends a run (bad input, a full disk, SIGINT, SIGTERM, SIGHUP), the folder afterwards holds
# exactly what it held before, or that and the complete new output. Every case compares every
# entry of the folder, its type and its content, before and after, and takes the exit code and
# the one line on stderr as they must be.
# Argument: the exporter.
set -uo pipefail
exporter=$(realpath "$1")
unset DISPLAY WAYLAND_DISPLAY
# The system's words for a failed write are the C locale's.
export LC_ALL=C

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.bash"

work=$(mktemp -d)
full=$work/full
cleanup() {
    unpin_all "$work"
    mountpoint -q "$full" 2>/dev/null && umount "$full"
    rm -rf "$work"
}
trap cleanup EXIT
# Ended from outside (a test's timeout), it still lets go of its mounts.
trap 'exit 1' INT TERM HUP
# Job control: a background job of a script would otherwise start with SIGINT ignored, and the
# exporter keeps an ignored signal ignored.
set -m

# --- What a folder holds before a case ---------------------------------------------------------

# Files of the user's that are no frames, in every folder: they must always stay as they are.
own_files() {
    echo "notes" >notes.txt
    echo "hidden" >.hidden
    echo "not numbered" >frame-final.png
}
old_frames() { # count
    local i
    for ((i = 0; i < $1; i++)); do
        printf 'old frame %d\n' "$i" >"$(printf 'frame-%04d.png' "$i")"
    done
}
old_file() { echo "old content of $1" >"$1"; }
device_link() { # name: a link to a character device (the kernel's "full"), made here
    mknod device c 1 7 2>/dev/null || return 2
    ln -s device "$1"
}
fifo_link() { mkfifo fifo && ln -s fifo "$1"; }
fifo() { mkfifo "$1"; }
socket() { python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1"; }
regular_link() { old_file real.png && ln -s real.png "$1"; }
# A file that no rename can move, for a commit that fails half-way: a mount point.
pinned() { # name
    echo "pinned" >"$work/pin" && mount --bind "$work/pin" "$1" 2>/dev/null || return 2
}
unpin_all() { # folder
    local _ mountpoint
    while read -r _ mountpoint _; do
        [[ $mountpoint == "$1"/* ]] && umount "$mountpoint"
    done </proc/mounts
}

# --- Comparing folders ------------------------------------------------------------------------

# One line per entry of the folder: type (find's %y), name, and the content's checksum or the
# link's target. The checksums come from one md5sum run: a process per file made this test's
# folders of 180 frames take seconds.
snapshot() {
    local type name target sum
    local -A sums=()
    while read -r sum name; do
        sums[${name#./}]=$sum
    done < <(cd "$1" && find . -mindepth 1 -maxdepth 1 -type f -exec md5sum {} +)
    find "$1" -mindepth 1 -maxdepth 1 -printf '%y %f %l\n' | sort |
        while read -r type name target; do
            case $type in
            f) echo "f $name ${sums[$name]}" ;;
            l) echo "l $name -> $target" ;;
            *) echo "$type $name" ;;
            esac
        done
}

kind_of() { # file: png, gif, webp, svg or other
    # The first four bytes read by the shell itself (no NUL before them in PNG, GIF or RIFF);
    # bytes, as LC_ALL=C makes them.
    local magic=
    IFS= read -r -d '' -n 4 magic <"$1"
    if [[ $magic == $'\x89PNG' ]]; then
        echo png
    elif [[ $magic == GIF8 ]]; then
        echo gif
    elif [[ $magic == RIFF && $(tail -c +9 "$1" | head -c 4) == WEBP ]]; then
        echo webp
    elif grep -q '<svg' "$1"; then
        echo svg
    else
        echo other
    fi
}

is_frame() { [[ $1 =~ ^frame-[0-9]{4,}\.png$ ]]; }

# The folder as it must be after a case: the entries of before, except the frames when new
# ones are expected and the files named as written, then the written ones by their kind.
# After: "same", or words "frames:N" (frame-0000.png ... as PNG) and "KIND:NAME".
expected_after() { # before (a snapshot), after
    local before=$1 after=$2 word new_frames=0 written=() i
    for word in $after; do
        case $word in
        same) ;;
        frames:*) new_frames=${word#frames:} ;;
        *) written+=("${word#*:}") ;;
        esac
    done
    while read -r type name rest; do
        [[ -z $type ]] && continue
        ((new_frames > 0)) && is_frame "$name" && continue
        [[ " ${written[*]} " == *" $name "* ]] && continue
        echo "$type $name $rest"
    done <<<"$before"
    for word in $after; do
        [[ $word == *:* && $word != frames:* ]] && echo "f ${word#*:} ${word%%:*}"
    done
    for ((i = 0; i < new_frames; i++)); do
        printf 'f frame-%04d.png png\n' "$i"
    done
}

# Whether the after words name `name` as written: one of the new frames, or by KIND:NAME.
written() { # after, name
    { [[ $1 == *frames:* ]] && is_frame "$2"; } || [[ " $1 " == *":$2 "* ]]
}

# The folder as it is, the written files and the new frames told by their kind.
actual_after() { # folder, after
    local folder=$1 after=$2 type name rest
    snapshot "$folder" | while read -r type name rest; do
        if [[ $type == f ]] && written "$after" "$name"; then
            echo "f $name $(kind_of "$folder/$name")"
        else
            echo "$type $name $rest"
        fi
    done
}

# --- A small full file system -----------------------------------------------------------------

mkdir "$full"
full_disk=no
if mount -t tmpfs -o size=1m kurbelschau-test "$full" 2>/dev/null; then
    full_disk=yes
else
    echo "skip: the full-disk cases: this machine does not let the test mount a tmpfs" \
        "(mounting one needs root)"
fi

fill_disk() { dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null; }

# --- The cases --------------------------------------------------------------------------------

# Sends `signal` once the run has begun to stage its output, then waits for it.
interrupt_when_staging() { # pid, folder, signal
    local i
    for ((i = 0; i < 200; i++)); do
        compgen -G "$2/.kurbelschau-export-*/frame-*.png" >/dev/null && break
        sleep 0.05
    done
    kill -s "$3" "$1"
}

line_of() { # the message without the program's name
    [[ -z $1 ]] && return
    echo "kurbelschau-export: $1"
}

# Long enough to be interrupted; the texts that recur in the lines expected.
big_run=(--quiet --layout 12 --scale 2)
regular="only regular files are written"
turns="up, down, left, right, up-left, up-right, down-left, down-right, or DEGREES,X,Y,Z of"
turns="$turns plain finite numbers with an axis that is not zero"
disk_full="no space left on device (the disk is full)"
# name | where: disk, or full (a full tmpfs) | setup (own files come always) | signal sent while
# it runs | arguments | exit code | the one line on stderr, without the program's name | the
# folder afterwards
cases=(
    "device behind a link, --out|disk|device_link out.png||--out out.png|2|--out: 'out.png' is not allowed; it is a link to a character device; $regular|same"
    "device behind a link, --chart|disk|device_link c.svg||--chart c.svg|2|--chart: 'c.svg' is not allowed; it is a link to a character device; $regular|same"
    "FIFO behind a link, --cycle|disk|fifo_link c.gif||--cycle c.gif|2|--cycle: 'c.gif' is not allowed; it is a link to a FIFO; $regular|same"
    "socket, --chart|disk|socket c.png||--chart c.png|2|--chart: 'c.png' is not allowed; it is a socket; $regular|same"
    "link to a regular file: written through|disk|regular_link out.png||--quiet --out out.png|0||png:real.png"
    "FIFO among the frames|disk|old_frames 1; fifo frame-0001.png||--frames .|2|--frames: '.' is not allowed; frame-0001.png in it is a FIFO; only regular frame files are replaced|same"
    "link among the frames|disk|old_frames 2; regular_link frame-0002.png||--frames .|2|--frames: '.' is not allowed; frame-0002.png in it is a link; only regular frame files are replaced|same"
    "stale frames go, the new cycle comes whole|disk|old_frames 180||--quiet --layout 4 --step 27 --size 160x120 --frames .|0||frames:80"
    "a move of the frame swap fails: all taken back|disk|old_frames 10; pinned frame-0005.png||--quiet --layout 4 --step 27 --size 160x120 --frames .|1|cannot write ./frame-0005.png: Device or resource busy|same"
    "frames into a folder without any|disk|||--quiet --layout 4 --step 27 --size 160x120 --frames .|0||frames:80"
    "nan turn|disk|old_file p.png||--turn nan,1,0,0 --out p.png|2|--turn: 'nan,1,0,0' is not allowed; $turns|same"
    "inf turn|disk|||--turn inf,1,0,0 --out p.png|2|--turn: 'inf,1,0,0' is not allowed; $turns|same"
    "-inf in the axis|disk|||--turn 15,1,0,-inf --out p.png|2|--turn: '15,1,0,-inf' is not allowed; $turns|same"
    "INT during the frames, with a chart and a picture before them|disk|old_frames 10; old_file c.svg; old_file p.png|INT|${big_run[*]} --chart c.svg --out p.png --frames .|1|interrupted; nothing written|same"
    "TERM during the frames|disk|old_frames 10|TERM|${big_run[*]} --frames .|1|interrupted; nothing written|same"
    "HUP during the frames|disk|old_frames 10|HUP|${big_run[*]} --frames .|1|interrupted; nothing written|same"
    "INT during the frames and a WebP cycle|disk|old_frames 10; old_file c.webp|INT|${big_run[*]} --cycle c.webp --frames .|1|interrupted; nothing written|same"
    "full disk, --out|full|old_file p.png||--out p.png|1|cannot write p.png: $disk_full|same"
    "full disk, --chart as PNG|full|||--scale 2 --chart c.png|1|cannot write c.png: $disk_full|same"
    "full disk, --chart as SVG|full|||--chart c.svg|1|cannot write c.svg: $disk_full|same"
    "full disk, --cycle as GIF|full|||--size 300x300 --cycle c.gif|1|cannot write c.gif: $disk_full|same"
    "full disk, --cycle as WebP|full|old_file c.webp||--size 300x300 --cycle c.webp|1|cannot write c.webp: $disk_full|same"
    "full disk, --frames over old frames|full|old_frames 10||--size 300x300 --frames .|1|cannot write ./frame-0000.png: $disk_full|same"
)

for case in "${cases[@]}"; do
    IFS='|' read -r name where setup signal arguments code line after <<<"$case"
    if [[ $where == full && $full_disk == no ]]; then
        continue
    fi
    base=$work
    [[ $where == full ]] && base=$full
    folder=$base/case
    rm -rf "$folder" && mkdir "$folder"
    (cd "$folder" && own_files && eval "${setup:-true}")
    made=$?
    if ((made == 2)); then
        echo "skip: $name: making a device or a mount point needs root here"
        unpin_all "$folder"
        continue
    fi
    check "$name: the folder is set up" test "$made" = 0 || continue
    before=$(snapshot "$folder")
    [[ $where == full ]] && fill_disk
    # shellcheck disable=SC2086
    (cd "$folder" && exec "${tested[@]}" "$exporter" $arguments) 2>"$work/err" >/dev/null &
    pid=$!
    [[ -n $signal ]] && interrupt_when_staging "$pid" "$folder" "$signal"
    wait "$pid"
    got=$?
    rm -f "$full/filler"
    check "$name: exit code $code (was $got)" test "$got" = "$code"
    expected_line=$(line_of "$line")
    check "$name: stderr is '$expected_line' (was '$(cat "$work/err")')" \
        test "$(cat "$work/err")" = "$expected_line"
    expected=$(expected_after "$before" "$after" | sort)
    actual=$(actual_after "$folder" "$after" | sort)
    if ! check "$name: the folder afterwards ($after)" test "$actual" = "$expected"; then
        diff <(echo "$expected") <(echo "$actual") | sed 's/^/    /' >&2
    fi
    unpin_all "$folder"
done

# Whoever starts the exporter with SIGHUP ignored (nohup) means it to outlive the terminal: the
# run goes on to the end.
rm -rf "$work/case" && mkdir "$work/case"
(cd "$work/case" && trap '' HUP && exec "${tested[@]}" "$exporter" --quiet --layout 4 --step 27 --frames .) &
pid=$!
interrupt_when_staging "$pid" "$work/case" HUP
wait "$pid"
got=$?
check "HUP ignored from the start: the run completes (exit $got)" test "$got" = 0
check "HUP ignored from the start: all 80 frames" \
    test "$(find "$work/case" -name 'frame-*.png' | wc -l)" = 80

exit $((failures > 0))
