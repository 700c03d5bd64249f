#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what Tickaro needs to build and run, builds the release preset and starts the
# program. Arguments are passed on to the program.
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

packages=(
    cmake g++ pkgconf
    # the linker that places start-up's code together (cmake/StartupLayout.cmake)
    lld
    qt6-base-dev libsndfile1-dev libsdl2-dev libsqlite3-dev libxcb-keysyms1-dev libxkbcommon-dev libglib2.0-dev
    # the translations: lupdate and lrelease for the build, Qt's own catalogues for its buttons
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-arphic-uming sound-theme-freedesktop
    # the settings dialog's Japanese and Chinese text (without them, the Ming face draws it)
    fonts-ipafont-gothic fonts-wqy-microhei
    # SVG button pictures, and the platform plugin for Wayland sessions without XWayland
    libqt6svg6 qt6-wayland
)

say() { printf '==> %s\n' "$*" >&2; }

# shellcheck source=scripts/ensure-packages.sh
source scripts/ensure-packages.sh
ensure_packages run.sh "${packages[@]}"

jobs=$(nproc)
say "Configuring the release preset"
cmake --preset release
say "Building the release preset with $jobs jobs"
cmake --build --preset release -j "$jobs"

# Qt aborts without a display to connect to; say why instead.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    printf 'run.sh: built build/release/src/tickaro, but there is no display to show it on (DISPLAY is not set).\n' >&2
    exit 1
fi

say "Starting build/release/src/tickaro"
exec build/release/src/tickaro "$@"
