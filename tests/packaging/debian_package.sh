#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cpack -G DEB` makes a package of exactly the installed tree, with library dependencies that
# dpkg-shlibdeps computed, the control fields a package archive needs, and no lintian errors.
# Arguments: the build folder, the application id, the version, then the user programs.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"
build=$1 id=$2 version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
deb=$(echo "$work"/kurbelschau_"$version"_*.deb)
check "the package is named kurbelschau_${version}_<arch>.deb" test -f "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
check "the dependencies come from the libraries (Qt, libc, libGL)" \
    bash -c "dpkg-deb --field '$deb' Depends | grep -q 'libqt6widgets6' &&
             dpkg-deb --field '$deb' Depends | grep -q 'libc6 (>=' &&
             dpkg-deb --field '$deb' Depends | grep -q 'libgl1'"
check "Qt's German texts and the panel's faces come along" \
    bash -c "dpkg-deb --field '$deb' Depends | grep -q 'qt6-translations-l10n' &&
             dpkg-deb --field '$deb' Depends | grep -q 'fonts-liberation'"
# The ignitions are heard through Qt Multimedia, which brings the PulseAudio client with it.
check "the sound module is a dependency" \
    bash -c "dpkg-deb --field '$deb' Depends | grep -q 'libqt6multimedia6'"
check "the section is education" test "$(field Section)" = education
check "a maintainer is named" test -n "$(field Maintainer)"
check "the description has a summary and a body" \
    test "$(field Description | wc -l)" -gt 2

dpkg-deb --extract "$deb" "$work/root"
check_installed_tree "$work/root/usr" "$id" "$version" "${@:4}"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1
check "lintian finds no errors" test $? = 0
sed 's/^/    lintian: /' "$work/lintian.log"
exit $((failures > 0))
