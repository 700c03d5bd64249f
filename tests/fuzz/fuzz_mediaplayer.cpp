// SPDX-License-Identifier: MIT
// Opening any file as the alarm sound: decoded whole, or refused with a code and a text.
// A sound that opens is started without waiting, so that SDL's callback reads it too
// while the next input's Open closes it.
#include "FuzzSupport.h"
#include "MediaPlayer.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Never the machine's speakers: SDL's dummy driver consumes the sound in real time.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TMediaPlayer player;
    const std::string path = ScratchDir::get().file("sound.wav");
    writeInput(path, data, size);

    player.FileName = path;
    try {
        player.Open();
    } catch (const EMCIDeviceError &e) {
        FUZZ_CHECK(player.Error != 0);
        FUZZ_CHECK(!player.ErrorMessage.empty() && player.ErrorMessage == e.what());
        bool refused = false;
        try {
            (void)player.Length();
        } catch (const EMCIDeviceError &) {
            refused = true; // nothing stays open after a failed Open
        }
        FUZZ_CHECK(refused);
        return 0;
    }
    FUZZ_CHECK(player.Error == 0);
    FUZZ_CHECK(player.Length() >= 0);
    player.Wait = false;
    player.Play();
    return 0;
}
