# SPDX-License-Identifier: MIT
# Sourced by test.sh and tests/stress.sh: the Debian packages that building and testing need.
test_packages=(
    cmake g++ pkgconf
    # the program's start-up code linked together (cmake/StartupLayout.cmake)
    lld
    qt6-base-dev libsndfile1-dev libsdl2-dev libsqlite3-dev
    # the translations: lupdate and lrelease (and the check's lupdate), Qt's own catalogues
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # Japanese and Chinese glyphs for the translations' screenshots and windows; the settings
    # dialog's Japanese and Chinese faces (IPAPGothic, WenQuanYi Micro Hei)
    fonts-noto-cjk fonts-ipafont-gothic fonts-wqy-microhei
    # the global keys' grabs on X11 and the names of key symbols
    libxcb-keysyms1-dev libxkbcommon-dev
    # GNOME's custom shortcuts: GSettings (libgio), the gsettings tool, dconf and GNOME's schemas
    libglib2.0-dev libglib2.0-bin dconf-service dconf-gsettings-backend gnome-settings-daemon-common
    fonts-liberation2 fonts-arphic-uming sound-theme-freedesktop
    # SVG button pictures; dpkg-shlibdeps for the package test
    libqt6svg6 dpkg-dev
    # window tests: X server, window manager, and the tools that drive and inspect it
    xvfb xauth openbox xdotool x11-utils x11-apps procps xclip python3
    # syncs of the disk slowed down for the resume test
    strace
    # validation of the desktop entry and the metainfo
    desktop-file-utils appstream
    # a private session bus for the command-line tests (dbus-run-session)
    dbus
    # real clients of the media controls and a host's side of the tray (playerctl, python3-dbus)
    playerctl python3-dbus
    # real trays that start after the program: an X11 tray, and a panel with a StatusNotifierWatcher;
    # a task bar's close of a window (wmctrl)
    trayer xfce4-panel wmctrl
    # a real Wayland compositor and Qt's Wayland platform, for the program run natively on Wayland
    weston qt6-wayland
    # the accessibility bus and a client that reads it as a screen reader does
    at-spi2-core python3-pyatspi
    # the hardening of the release binaries (hardening-check)
    devscripts
    # the history file's own check (PRAGMA integrity_check) in the end-to-end tests
    sqlite3
    # fuzzing builds
    clang libclang-rt-14-dev
)
