// SPDX-License-Identifier: MIT
// The audio module: the player's back end with libsndfile and SDL2, in a shared object the
// program loads at its first sound, so that neither they nor the thirty libraries they
// need are loaded before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PlayerEngine;

// The one function the module exports; its name carries the interface's version, so that a
// module of another build is refused rather than misused.
#define TICKARO_AUDIO_ENTRY "tickaro_audio_engine_v1"
extern "C" PlayerEngine *tickaro_audio_engine_v1();

// Where the program loads the module from: `relative` (the module below the install
// prefix, "lib/tickaro/tickaro-audio.so") under the prefix above the program's own
// directory when the program's absolute path is known, else `installed` (the configured
// install's absolute path). Never a path relative to the current directory: nullopt when
// neither is absolute.
std::optional<std::string> AudioModulePath(const std::optional<std::string> &program, std::string_view installed,
                                           std::string_view relative);
// The running program's real path (/proc/self/exe); nullopt without /proc.
std::optional<std::string> ProgramPath();
