# SPDX-License-Identifier: MIT
# A Debian package: `cpack -G DEB` in a build directory. The libraries the binary links
# are found by dpkg-shlibdeps; what it needs at run time besides them is listed here.
set(CPACK_PACKAGE_NAME tickaro)
set(CPACK_PACKAGE_VENDOR "Tickaro developers")
set(CPACK_PACKAGE_CONTACT "Tickaro developers <tickaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "floating stopwatch and countdown timer")
set(CPACK_PACKAGE_DESCRIPTION
    "Tickaro shows one large running time in a small window that stays on top. It counts\n"
    "forward as a stopwatch or backward from a start time and raises an alarm with a\n"
    "chosen sound; every setting lives in one INI file.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tickaro.example.org")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin, the SVG icon engine, the display and dialog fonts, the default
# alarm sounds, and the libraries loaded when first needed, which dpkg-shlibdeps cannot see:
# SQLite (the history) and GIO (GNOME's shortcuts; in GLib's package).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-liberation2, fonts-arphic-uming, sound-theme-freedesktop, libsqlite3-0, libglib2.0-0")
# The settings dialog's Japanese and Chinese text in a face of its own script; without them
# the Ming face draws it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-wqy-microhei")
include(CPack)
