# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KURBELSCHAU_BUILD_DIR:-$REPO_ROOT/build}"

# Debian packages the build, the program and its tests need.
PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6opengl6-dev libgl-dev libgl1-mesa-dri libxcb1-dev
    libegl-dev libegl-mesa0 libgif-dev libwebp-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick python3 fonts-dejavu-core fonts-liberation
    pulseaudio
    librsvg2-bin poppler-utils help2man desktop-file-utils appstream dpkg-dev lintian
    at-spi2-core python3-pyatspi dbus
)

# What the browser edition's build and tests need beyond them (scripts/test installs these).
WEB_PACKAGES=(emscripten chromium librsvg2-bin)

install_missing_packages() {
    install_missing "${PACKAGES[@]}"
}

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Extra configure options of a build of another kind (scripts/test-sanitizers sets them).
CONFIGURE_ARGS=()

build_project() {
    cmake -S "$REPO_ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIGURE_ARGS[@]}" >/dev/null
    cmake --build "$BUILD_DIR" -j"$(nproc)" "$@"
}
