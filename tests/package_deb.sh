#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a configured build directory and checks its control
# fields and contents, and that dpkg would install it here.
# Usage: package_deb.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(find "$work" -maxdepth 1 -name 'tickaro_*.deb' | head -n 1)
[[ -n $deb ]] || fail "no tickaro_*.deb was made"
echo "made $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tickaro ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == 2.0* ]] || fail "Version is '$(field Version)'"
depends=$(field Depends)
for needed in libqt6widgets6 libsndfile1 libsdl2 qt6-qpa-plugins libqt6svg6 fonts-liberation2 fonts-arphic-uming \
    libsqlite3-0 libglib2.0-0; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# The settings dialog's Japanese and Chinese faces: wanted, not needed.
recommends=$(field Recommends)
for wanted in fonts-ipafont-gothic fonts-wqy-microhei; do
    [[ $recommends == *"$wanted"* ]] || fail "Recommends lacks $wanted: $recommends"
done

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tickaro \
    ./usr/share/applications/io.github.tickaro.Tickaro.desktop \
    ./usr/share/metainfo/io.github.tickaro.Tickaro.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.tickaro.Tickaro.svg; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
# The alarm's player loads its back end from beside the binary: without it no sound plays.
grep -qE ' \./usr/lib/([^/]+/)?tickaro/tickaro-audio\.so$' <<<"$contents" || fail "the package lacks the audio module"

# The packaged binary and module are hardened as the build's are (tests/hardening_check.sh).
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/tickaro
module=$(find "$work/root/usr/lib" -name tickaro-audio.so | head -n 1)
hardening-check --nocfprotection "$program" >"$work/hardening.log" 2>&1 &&
    hardening-check --nocfprotection --nofortify "$module" >>"$work/hardening.log" 2>&1 ||
    { cat "$work/hardening.log" >&2; fail "the packaged binaries lack a hardening feature"; }

# Every dependency must be satisfiable on this Debian system.
dpkg --dry-run -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg would not install it"; }
echo "package ok"
