# SPDX-License-Identifier: MIT
# Shared by the packaging checks (sourced; the name keeps it from being run as a test).

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.bash"

# Prints every file under `root` (a prefix such as /usr, unpacked or installed) that the install
# rules should not have put there: test programs, build files, anything not named here.
# Arguments: the root, the application id, then the user programs.
unexpected_files() {
    local root=$1 id=$2
    shift 2
    local programs
    programs=$(printf '%s|' "$@")
    local allowed="^(bin/(${programs%|})"
    allowed+="|share/applications/$id\.desktop|share/metainfo/$id\.metainfo\.xml"
    allowed+="|share/icons/hicolor/scalable/apps/$id\.svg"
    allowed+="|share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png"
    allowed+="|share/man/(de/)?man1/(${programs%|})\.1\.gz"
    allowed+="|share/doc/kurbelschau/(copyright|changelog\.gz)"
    # The browser edition, when it was built (web/build.sh) before the install: the one file
    # and the folder for a web server.
    allowed+="|share/kurbelschau/kurbelschau\.html"
    allowed+="|share/kurbelschau/kurbelschau-web/(index\.html|service-worker\.js|manifest-(de|en)\.webmanifest|icon(-192\.png|-512\.png|\.svg)))$"
    (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | grep -Ev "$allowed"
}

# Width and height of a PNG picture, from its header.
png_size() {
    python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$1"
}

# The checks every tree of installed files must pass, an installed prefix or an unpacked
# package alike. Arguments: the prefix, the application id, the version, the user programs.
check_installed_tree() {
    local prefix=$1 id=$2 version=$3
    shift 3
    local program size
    for program; do
        check "$program is installed and runnable" test -x "$prefix/bin/$program"
        check "$program keeps no path into the build" \
            bash -c "! readelf -d '$prefix/bin/$program' | grep -Eq 'R(UN)?PATH'"
        check "$program has a man page" \
            bash -c "zcat '$prefix/share/man/man1/$program.1.gz' | grep -q '^\.SH DESCRIPTION'"
        check "$program has a German man page" \
            bash -c "zcat '$prefix/share/man/de/man1/$program.1.gz' | grep -q '^\.SH BESCHREIBUNG'"
    done
    check "kurbelschau --version runs from the prefix without a display" \
        test "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kurbelschau" --version | head -n1)" = \
        "kurbelschau $version"

    local entry=$prefix/share/applications/$id.desktop
    check "the desktop entry is named by the id" test -f "$entry"
    check "the desktop entry names the icon by the id" grep -qx "Icon=$id" "$entry"
    local exec
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    check "the desktop entry starts an installed program ($exec)" test -x "$prefix/bin/$exec"

    check "the scalable icon is there" \
        grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 48 256; do
        check "the ${size} px icon is ${size}x${size}" \
            test "$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")" = \
            "${size}x${size}"
    done

    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    check "the metainfo carries the id" grep -q "<id>$id</id>" "$metainfo"
    check "the metainfo names the program's licence" \
        grep -q "<project_license>MIT</project_license>" "$metainfo"
    local copyright=$prefix/share/doc/kurbelschau/copyright
    check "the copyright file is machine-readable" \
        grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$copyright"
    check "the copyright file gives the MIT licence for every file" \
        bash -c "grep -A2 -x 'Files: \*' '$copyright' | grep -qx 'License: MIT'"
    check "the copyright file carries the MIT text" \
        grep -q "Permission is hereby granted, free of charge" "$copyright"
    check "kurbelschau --version names the licence on its second line" \
        test "$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$prefix/bin/kurbelschau" --version | sed -n 2p)" = \
        "License MIT: the MIT License <https://spdx.org/licenses/MIT.html>."
    check "the metainfo names the release $version" grep -q "<release version=\"$version\"" \
        "$metainfo"
    check "desktop entry, metainfo and icon agree (appstreamcli validate-tree)" \
        appstreamcli validate-tree --no-net "$prefix/.."

    local extra
    extra=$(unexpected_files "$prefix" "$id" "$@")
    check "nothing else is installed${extra:+: $extra}" test -z "$extra"
}
