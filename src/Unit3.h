// SPDX-License-Identifier: MIT
// The alarm's playback hand-over: whoever raises the alarm, the sound is started on
// the UI thread, where the player lives, and the caller never waits for it.
#pragma once

// Runs on the UI thread: starts the loaded sound without waiting for it. With no
// sound loaded, or one of length 0, nothing plays and nothing is shown.
void PlayWave();
