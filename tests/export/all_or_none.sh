#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# All outputs of a run or none, when several things go wrong at once: a later target that
# cannot be replaced takes every earlier one back; names are bytes; a file keeps its owner and
# mode; a write-protected one is left unless --force; memory that runs out, and output that
# cannot be written, end with one line. Every case compares every entry below the folder (type,
# mode, owner, content) before and after. Then two races, in loops: something swapped in at a
# target while the run puts its outputs in place is never replaced nor removed.
# Argument: the exporter. Loop counts: KURBELSCHAU_RACE_RUNS (default 30).
set -uo pipefail
exporter=$(realpath "$1")
unset DISPLAY WAYLAND_DISPLAY
export LC_ALL=C

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.bash"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
root=no
[[ $(id -u) == 0 ]] && id nobody >/dev/null 2>&1 && root=yes
small=(--quiet --layout 4 --step 27 --size 160x120)

# --- What the folder holds, and what it must hold afterwards ----------------------------------

# One line per entry below the folder: path, type, mode, owner, and the content's checksum or
# the link's target.
snapshot() {
    (cd "$1" && find . -mindepth 1 -printf '%P %y %m %u:%g %l\n' | sort |
        while read -r path type mode owner target; do
            case $type in
            f) echo "$path f $mode $owner $(md5sum <"$path" | cut -c1-32)" ;;
            l) echo "$path l $owner -> $target" ;;
            *) echo "$path $type $mode $owner" ;;
            esac
        done)
}

kind_of() { # file: png, svg or other
    local magic=
    IFS= read -r -d '' -n 4 magic <"$1"
    if [[ $magic == $'\x89PNG' ]]; then
        echo png
    elif grep -q '<svg' "$1"; then
        echo svg
    else
        echo other
    fi
}

# The folder as it must be: the entries of before, where the written ones (words "PATH:KIND")
# keep type, mode and owner and get new content of their kind, and "frames:DIR:N" replaces
# the frames of DIR by N new ones.
expected_after() { # before, after words
    local before=$1 after=$2 word path type mode owner rest frames_dir= frames=0 i
    local -A written=()
    for word in $after; do
        case $word in
        same) ;;
        gone:*) written[${word#gone:}]=gone ;;
        frames:*) frames_dir=${word#frames:} && frames=${frames_dir#*:} && frames_dir=${frames_dir%:*} ;;
        *) written[${word%:*}]=${word##*:} ;;
        esac
    done
    while read -r path type mode owner rest; do
        [[ -z $path ]] && continue
        [[ -n $frames_dir && $path =~ ^$frames_dir/frame-[0-9]{4}\.png$ ]] && continue
        if [[ ${written[$path]:-} == gone ]]; then
            unset "written[$path]"
        elif [[ -n ${written[$path]:-} ]]; then
            echo "$path f $mode $owner ${written[$path]}"
            unset "written[$path]"
        else
            echo "$path $type $mode $owner $rest"
        fi
    done <<<"$before"
    for path in "${!written[@]}"; do
        echo "$path f new ${written[$path]}"
    done
    for ((i = 0; i < frames; i++)); do
        printf '%s/frame-%04d.png f new png\n' "$frames_dir" "$i"
    done
}

# The paths of a snapshot, for actual_after.
declare -A was=()
remember_paths() { # snapshot
    local path rest
    was=()
    while read -r path rest; do
        [[ -n $path ]] && was[$path]=1
    done <<<"$1"
}

actual_after() { # folder, after words
    local folder=$1 after=$2 path type mode owner rest
    snapshot "$folder" | while read -r path type mode owner rest; do
        if [[ " $after " == *" $path:"* ]]; then
            if [[ -n ${was[$path]:-} ]]; then
                echo "$path f $mode $owner $(kind_of "$folder/$path")"
            else
                echo "$path f new $(kind_of "$folder/$path")"
            fi
        elif [[ $after == *frames:* && $path =~ /frame-[0-9]{4}\.png$ ]] &&
            ! grep -qxF "$path $type $mode $owner $rest" <<<"$before"; then
            echo "$path f new $(kind_of "$folder/$path")"
        else
            echo "$path $type $mode $owner $rest"
        fi
    done
}

# --- What stands there before a case ----------------------------------------------------------

old_file() { echo "old content of $1" >"$1"; }
old_frames() { # folder, count
    local i
    mkdir -p "$1"
    for ((i = 0; i < $2; i++)); do
        printf 'old frame %d\n' "$i" >"$(printf '%s/frame-%04d.png' "$1" "$i")"
    done
}
# A sticky folder like /tmp with a file of root's that everyone may write but only root may
# replace; the run is nobody's, in a folder nobody may write.
sticky_others_file() {
    mkdir s && chmod 1777 s && old_file s/o.svg && chmod 666 s/o.svg
    chmod 777 . && old_file mine.png && chmod 666 mine.png
    old_frames F 1 && chmod 777 F && chmod 666 F/frame-0000.png
}
# A FIFO that comes to stand at a target while the frames are drawn.
fifo_later() { old_file mine.png && old_file c.svg && old_file c.gif && old_frames F 3; }
others_file_behind_link() { old_file theirs.png && chown nobody:nogroup theirs.png && chmod 640 theirs.png && ln -s theirs.png out.png; }
protected_file() { old_file p.png && chmod 444 p.png; }
# What a killed run leaves: a staged file, and a staging folder with new frames and an old one
# that its commit had moved aside; beside them files of the user's that look alike.
killed_runs_leftovers() {
    old_file p.png && old_file .p.png.kurbelschau-x1y2.part && old_file .notes.part
    old_file .p.png.kurbelschau-x1y2.part.txt && old_frames F 2 && rm F/frame-0001.png
    mkdir -p F/.kurbelschau-export-Ab12Cd/replaced && old_file F/.kurbelschau-export-Ab12Cd/frame-0000.png
    echo "old frame 1" >F/.kurbelschau-export-Ab12Cd/replaced/frame-0001.png
    mkdir F/.kurbelschau-export-mine && old_file F/.kurbelschau-export-mine/frame-0000.png
}
unrelated_replacement_name() { old_file $'\xef\xbf\xbd.png' && old_file $'\xef\xbf\xbd.svg'; }

make_fifo_during_run() { # pid, folder: a FIFO at mine.png once the frames are being drawn
    local i
    for ((i = 0; i < 400; i++)); do
        compgen -G "$2/F/.kurbelschau-export-*/frame-*.png" >/dev/null && break
        sleep 0.01
    done
    rm -f "$2/mine.png" && mkfifo "$2/mine.png"
}

long_name=$(printf 'n%.0s' {1..240}).png

# --- The cases --------------------------------------------------------------------------------

# name | setup | how it runs: plain, nobody (as that user), fifo (a FIFO comes), limit (under
# ulimit -v) | arguments | exit code | the one line on stderr without the program's name, or
# "-" for none at all | the folder afterwards
cases=(
    "another's file in a sticky folder: every other output stays|sticky_others_file|nobody|${small[*]} --chart s/o.svg --out mine.png --frames F|1|cannot write s/o.svg: Operation not permitted|same"
    "a FIFO at --out during the run: every other output stays|fifo_later|fifo|--quiet --layout 12 --scale 2 --chart c.svg --out mine.png --cycle c.gif --frames F|1|cannot write mine.png: it is now a FIFO, which is not replaced|same"
    "--out not UTF-8: that very name|unrelated_replacement_name|plain|--quiet --out $'\\xff.png'|0|-|$'\\xff.png':png"
    "--chart not UTF-8: that very name|unrelated_replacement_name|plain|--quiet --chart $'\\xfe.svg'|0|-|$'\\xfe.svg':svg"
    "a name of 244 bytes|old_file $long_name|plain|--quiet --out $long_name|0|-|$long_name:png"
    "one file for two outputs|old_file x.png|plain|--out x.png --chart ./x.png|2|--out and --chart name the same file './x.png'; each output needs its own|same"
    "one file for two outputs, through a link|old_file x.png; ln -s x.png y.png|plain|--out x.png --chart y.png|2|--out and --chart name the same file 'y.png'; each output needs its own|same"
    "root writes through a link to another's file: owner and mode stay|others_file_behind_link|plain|--quiet --out out.png|0|-|theirs.png:png"
    "a write-protected file is refused|protected_file|plain|--out p.png|2|--out: 'p.png' is not allowed; the file is write-protected; --force replaces it all the same|same"
    "a write-protected file with --force|protected_file|plain|--quiet --force --out p.png|0|-|p.png:png"
    "8192x8192 without the memory|old_file big.png|limit|--size 8192x8192 --out big.png|1|not enough memory for a 8192×8192 picture|same"
    "a killed run's leftovers go, and only they|killed_runs_leftovers|plain|--quiet --chart c.svg --out p.png|0|-|p.png:png c.svg:svg gone:.p.png.kurbelschau-x1y2.part"
    "a killed commit's old frame comes back, its staging folder goes|killed_runs_leftovers|plain|--quiet --frames F --layout 4 --step 27 --size 160x120|0|-|frames:F:80 gone:F/.kurbelschau-export-Ab12Cd gone:F/.kurbelschau-export-Ab12Cd/frame-0000.png gone:F/.kurbelschau-export-Ab12Cd/replaced gone:F/.kurbelschau-export-Ab12Cd/replaced/frame-0001.png"
    "Mesa's shader cache in a folder that cannot be|old_file p.png|cache|--quiet --out p.png|0|-|p.png:png"
)

for case in "${cases[@]}"; do
    IFS='|' read -r name setup how arguments code line after <<<"$case"
    if [[ $how == nobody || $setup == others_file_behind_link ]] && [[ $root == no ]]; then
        echo "skip: $name: needs root and the user nobody"
        continue
    fi
    # A sanitizer reserves more address space than any limit of a picture's size leaves.
    if [[ $how == limit && ${#tested[@]} -gt 0 ]]; then
        echo "skip: $name: the sanitized build cannot run under ulimit -v"
        continue
    fi
    folder=$work/case
    rm -rf "$folder" && mkdir "$folder"
    (cd "$folder" && eval "$setup")
    before=$(snapshot "$folder")
    eval "args=($arguments)"
    eval "after_list=($after)"
    after_words="${after_list[*]}"
    run=("${tested[@]}" "$exporter" "${args[@]}")
    case $how in
    # setpriv starts the program itself, still able to pass a folder only its owner may enter
    # (a clone under /root); what it starts first and what that starts runs as nobody.
    nobody) run=("${tested[@]}" setpriv --reuid=65534 --regid=65534 --clear-groups "$exporter" "${args[@]}") ;;
    limit) run=(bash -c 'ulimit -v 1300000 && exec "$@"' limit "${run[@]}") ;;
    cache) run=(env XDG_CACHE_HOME=/proc/nope "${run[@]}") ;;
    esac
    (cd "$folder" && exec "${run[@]}") 2>"$work/err" >/dev/null &
    pid=$!
    [[ $how == fifo ]] && make_fifo_during_run "$pid" "$folder"
    wait "$pid"
    got=$?
    if [[ $how == fifo ]]; then
        # The FIFO is the only change that is not the run's: it is expected where it was made.
        before=$(sed "s/^mine\\.png f .*\$/mine.png p $(stat -c '%a %U:%G' "$folder/mine.png") /" <<<"$before")
    fi
    remember_paths "$before"
    check "$name: exit code $code (was $got)" test "$got" = "$code"
    expected_line=
    [[ $line != - ]] && expected_line="kurbelschau-export: $line"
    check "$name: stderr is '$expected_line' (was '$(cat "$work/err")')" \
        test "$(cat "$work/err")" = "$expected_line"
    expected=$(expected_after "$before" "$after_words" | sort)
    actual=$(actual_after "$folder" "$after_words" | sort)
    if ! check "$name: the folder afterwards ($after)" test "$actual" = "$expected"; then
        diff <(echo "$expected") <(echo "$actual") | sed 's/^/    /' >&2
    fi
done

# --- Help and version that cannot be written --------------------------------------------------

"${tested[@]}" "$exporter" --help >/dev/full 2>"$work/err"
got=$?
check "--help into a full device: exit 1 (was $got)" test "$got" = 1
check "--help into a full device: one line" \
    test "$(cat "$work/err")" = "kurbelschau-export: cannot write the output: No space left on device"
"${tested[@]}" "$exporter" --version 2>"$work/err" >&-
got=$?
check "--version into a closed output: exit 1 (was $got)" test "$got" = 1
check "--version into a closed output: one line" \
    test "$(cat "$work/err")" = "kurbelschau-export: cannot write the output: Bad file descriptor"

# --- Turns cost what one does -----------------------------------------------------------------

peak_kb() { # turns: the run's peak resident size
    local turns=() i
    for ((i = 0; i < $1; i++)); do turns+=(--turn up); done
    /usr/bin/time -f %M "${tested[@]}" "$exporter" --quiet "${turns[@]}" --out "$work/t.png" 2>&1 >/dev/null | tail -n1
}
if [[ -x /usr/bin/time && ${#tested[@]} -eq 0 ]]; then
    one=$(peak_kb 1)
    many=$(peak_kb 5000)
    check "5000 turns within 10% of the memory of one ($many KB, $one KB)" \
        test $((many * 10)) -le $((one * 11))
fi

# --- A run killed while it stages: the next run in the folder clears what it left ------------

rm -rf "$work/killed" && mkdir -p "$work/killed" && old_frames "$work/killed" 3
(cd "$work/killed" && exec "${tested[@]}" "$exporter" --quiet --layout 12 --scale 2 \
    --cycle c.gif --frames .) &
pid=$!
for ((i = 0; i < 400; i++)); do
    compgen -G "$work/killed/.kurbelschau-export-*/frame-*.png" >/dev/null &&
        compgen -G "$work/killed/.c.gif.kurbelschau-*.part" >/dev/null && break
    sleep 0.01
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
left=$(find "$work/killed" -mindepth 1 -maxdepth 1 -name '.*' | wc -l)
check "a run killed while staging leaves its staged file and folder (found $left)" test "$left" = 2
(cd "$work/killed" && "${tested[@]}" "$exporter" --quiet --layout 4 --step 27 --size 160x120 --frames .)
left=$(find "$work/killed" -mindepth 1 -maxdepth 1 -name '.*' | wc -l)
check "the next run in the folder clears them (left $left)" test "$left" = 0
check "the next run in the folder writes its frames" \
    test "$(find "$work/killed" -name 'frame-*.png' | wc -l)" = 80

# --- Races ------------------------------------------------------------------------------------

runs=${KURBELSCHAU_RACE_RUNS:-30}

# The racers stand still while a loop looks at what they left: a look while they run would
# see a name between two renames.
export PAUSE_WHEN_ASKED='
def pause_when_asked(race):
    if not os.path.exists(f"{race}/pause"):
        return False
    open(f"{race}/paused", "w").close()
    time.sleep(0.001)
    return True
'
pause_racer() { # race folder
    touch "$1/pause"
    while [[ ! -e $1/paused ]]; do sleep 0.001; done
}
resume_racer() { rm -f "$1/pause" "$1/paused"; }

# A folder, with a file of its own inside, renamed to F/frame-9999.png and back again and
# again while the runs replace the frames of F: it is never removed with the old frames.
race=$work/race
rm -rf "$race" && mkdir -p "$race/F" "$race/home/folder" && echo "inside" >"$race/home/folder/keep"
python3 - "$race" <<'EOF' &
import os, sys, time
exec(os.environ["PAUSE_WHEN_ASKED"])
race = sys.argv[1]
home, away = f"{race}/home/folder", f"{race}/F/frame-9999.png"
end = time.time() + 600
while time.time() < end and not os.path.exists(f"{race}/stop"):
    if pause_when_asked(race):
        continue
    for a, b in ((home, away), (away, home)):
        try:
            os.rename(a, b)
        except OSError:
            pass
        time.sleep(0.0005)
EOF
racer=$!
lost=0
for ((i = 0; i < runs; i++)); do
    (cd "$race" && "${tested[@]}" "$exporter" "${small[@]}" --frames F 2>/dev/null)
    pause_racer "$race"
    if [[ ! -f $race/home/folder/keep && ! -f $race/F/frame-9999.png/keep ]]; then
        lost=$((lost + 1))
        mkdir -p "$race/home/folder" && echo "inside" >"$race/home/folder/keep"
    fi
    resume_racer "$race"
done
touch "$race/stop" && wait "$racer"
echo "race: folder renamed among the frames: lost in $lost of $runs runs"
check "a folder renamed among the frames is never removed ($lost of $runs runs lost it)" \
    test "$lost" = 0

# A FIFO swapped with the target again and again (renameat2 RENAME_EXCHANGE): it is never
# replaced, and the old picture is never lost. A swap from outside between the run's own two
# can leave the old file at the run's temporary name: then the run fails and says where it is.
rm -rf "$race" && mkdir -p "$race" && mkfifo "$race/pipe" && echo "old" >"$race/p.png"
python3 - "$race" <<'EOF' &
import ctypes, os, sys, time
exec(os.environ["PAUSE_WHEN_ASKED"])
libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD, RENAME_EXCHANGE = -100, 2
race = sys.argv[1]
a, b = f"{race}/pipe".encode(), f"{race}/p.png".encode()
end = time.time() + 600
while time.time() < end and not os.path.exists(f"{race}/stop"):
    if pause_when_asked(race):
        continue
    libc.renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE)
EOF
racer=$!
lost=0
kept_aside=0
for ((i = 0; i < runs; i++)); do
    (cd "$race" && "${tested[@]}" "$exporter" --quiet --out p.png 2>"$work/err")
    pause_racer "$race"
    kept=$(compgen -G "$race/.p.png.kurbelschau-*.kept")
    if [[ -n $kept ]]; then
        told=$(grep -cF "; the old file is in ${kept##*/}" "$work/err")
        check "a file kept aside in the FIFO race is named in the run's message" test "$told" = 1
        rm -f "$kept"
        kept_aside=$((kept_aside + 1))
    fi
    # Between the two names there is always the FIFO and one regular file.
    fifos=$(find "$race" -maxdepth 1 -type p | wc -l)
    files=$(find "$race" -maxdepth 1 -type f \( -name pipe -o -name p.png \) | wc -l)
    if [[ $fifos != 1 || $files != 1 ]]; then
        lost=$((lost + 1))
        rm -rf "${race:?}/pipe" "${race:?}/p.png" && mkfifo "$race/pipe" && echo "old" >"$race/p.png"
    fi
    resume_racer "$race"
done
touch "$race/stop" && wait "$racer"
leftovers=$(find "$race" -maxdepth 1 -name '.*.part' | wc -l)
echo "race: FIFO swapped with the target: replaced in $lost of $runs runs," \
    "the old file kept aside and named in $kept_aside"
check "a FIFO swapped with the target is never replaced ($lost of $runs runs)" test "$lost" = 0
check "no staged file stays behind after the FIFO race ($leftovers)" test "$leftovers" = 0

# Runs at once on one frame folder, half of them of 80 frames and half of 40: each succeeds
# (waiting for the one before), and the folder holds the whole cycle of one of them, never a
# mixture.
tiny=(--quiet --layout 4 --size 32x24)
folder_sum() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | sort | xargs md5sum | md5sum); }
rm -rf "$race" && mkdir -p "$race/F" "$race/R80" "$race/R40"
"${tested[@]}" "$exporter" "${tiny[@]}" --step 27 --frames "$race/R80"
"${tested[@]}" "$exporter" "${tiny[@]}" --step 18 --frames "$race/R40"
whole=("$(folder_sum "$race/R80")" "$(folder_sum "$race/R40")")
at_once=8
rounds=$(((runs + 4) / 5))
mixed=0
failed=0
for ((i = 0; i < rounds; i++)); do
    pids=()
    for ((k = 0; k < at_once; k++)); do
        (cd "$race" && exec "${tested[@]}" "$exporter" "${tiny[@]}" --step $((k % 2 ? 18 : 27)) \
            --frames F 2>/dev/null) &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=$((failed + 1))
    done
    sum=$(folder_sum "$race/F")
    [[ $sum != "${whole[0]}" && $sum != "${whole[1]}" ]] && mixed=$((mixed + 1))
done
echo "race: $at_once runs at once on one frame folder: mixed after $mixed of $rounds rounds," \
    "$failed of $((rounds * at_once)) runs failed"
check "runs at once on one frame folder: never a mixture ($mixed of $rounds rounds)" \
    test "$mixed" = 0
check "runs at once on one frame folder: each succeeds ($failed failed)" test "$failed" = 0

exit $((failures > 0))
