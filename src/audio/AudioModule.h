// SPDX-License-Identifier: MIT
// The audio module: the player's back end with libsndfile and SDL2, in a shared object the
// program loads at its first sound, so that neither they nor the thirty libraries they
// need are loaded before.
#pragma once

class PlayerEngine;

// The one function the module exports; its name carries the interface's version, so that a
// module of another build is refused rather than misused.
#define TICKARO_AUDIO_ENTRY "tickaro_audio_engine_v1"
extern "C" PlayerEngine *tickaro_audio_engine_v1();
