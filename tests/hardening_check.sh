#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The optimised binaries carry the distribution's hardening, as hardening-check (devscripts)
# reads it off the files: stack protector, FORTIFY, full RELRO (relro and bind-now), PIE.
# What it cannot confirm here is checked another way:
# - control-flow protection: Debian 12's C start files (crt1.o, crti.o) carry no CET
#   property, so the linker marks no program built against them, the system's own neither;
#   every function of ours still starts with endbr64;
# - stack-clash protection: hardening-check only recognises the probes of a variable-sized
#   frame, which the code has none of; the compile lines must carry the flag;
# - FORTIFY in the audio module: its copies all have sizes the compiler cannot know, so it
#   has no call to protect; its compile line must still define _FORTIFY_SOURCE.
# Usage: hardening_check.sh PROGRAM MODULE COMPILE_COMMANDS_JSON
set -euo pipefail

command -v hardening-check >/dev/null || { echo "FAIL: hardening-check (package devscripts) is missing" >&2; exit 1; }
program=$1 module=$2 commands=$3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

hardening-check --nocfprotection "$program" || fail "$program lacks a hardening feature"
hardening-check --nocfprotection --nofortify "$module" || fail "$module lacks a hardening feature"

starts_with_endbr() {
    local code
    code=$(objdump -d --disassemble="$2" "$1")
    grep -A1 "<$2>:" <<<"$code" | grep -q endbr64
}
starts_with_endbr "$program" main || fail "$program: main has no endbr64 (-fcf-protection)"
starts_with_endbr "$module" tickaro_audio_engine_v1 || fail "$module: its entry has no endbr64 (-fcf-protection)"
code=$(objdump -d "$program")
grep -qE 'orq +\$0x0,\(%rsp\)' <<<"$code" || echo "note: $program has no frame larger than a page to probe"
for source in src/main.cpp src/core/IniFile.cpp src/audio/SdlEngine.cpp; do
    line=$(grep -F "$source\"" "$commands" | grep '"command"' || true)
    [[ $line == *-D_FORTIFY_SOURCE=2* && $line == *-fstack-clash-protection* && $line == *-fcf-protection* ]] ||
        fail "$source is compiled without _FORTIFY_SOURCE=2, stack-clash or control-flow protection"
done
exit $status
