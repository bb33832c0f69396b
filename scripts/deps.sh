#!/usr/bin/env bash
# The one list of Debian packages the project needs to build, run and test.
# Sourced by run.sh and test.sh; installs only what is missing.
set -euo pipefail

VEXA_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev qtmultimedia5-dev libqt5charts5-dev
    libqt5sql5-sqlite libqt5multimedia5-plugins gstreamer1.0-plugins-good qttranslations5-l10n
    libhidapi-dev libsqlite3-dev libedf-dev libarchive-dev
    postgresql libqt5sql5-psql libpq-dev
    fonts-liberation2 poppler-utils xvfb xauth python3
    desktop-file-utils appstream file dpkg-dev lintian
    clang libclang-rt-14-dev
    nodejs
)

vexa_install_deps() {
    local missing=()
    local pkg
    for pkg in "${VEXA_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    # The tests validate the FHIR export with Node.js and packages from the npm registry.
    # Some builds of nodejs bring npm with them; Debian's is the package "npm".
    if ! command -v npm >/dev/null 2>&1; then
        missing+=(npm)
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

vexa_build() {
    local dir="${1:-build}"
    shift || true
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
