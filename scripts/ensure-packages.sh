# SPDX-License-Identifier: MIT
# Sourced by run.sh and test.sh: installs the Debian packages named that are missing
# (as root), or names them and stops (otherwise).

# ensure_packages CALLER PACKAGE...
ensure_packages() {
    local caller=$1 missing=() p
    shift
    for p in "$@"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != installed ]]; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]} == 0)); then
        printf '==> All %d needed packages are installed\n' "$#" >&2
        return 0
    fi
    if ((EUID != 0)); then
        printf '%s: these Debian packages are missing: %s\n' "$caller" "${missing[*]}" >&2
        printf 'Install them as root, then run this script again:\n  sudo apt-get install %s\n' "${missing[*]}" >&2
        exit 1
    fi
    printf '==> Installing %s\n' "${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}"
}
