// SPDX-License-Identifier: MIT
// The alarm's player: a sound file decoded into memory at Open, played asynchronously.
#pragma once

#include "Errors.h"
#include "PlayerEngine.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// A failure of the player; what() is the back end's text.
class EMCIDeviceError : public Exception {
public:
    using Exception::Exception;
};

// Decodes the whole file at Open (libsndfile) so that Play does no file or decoder
// work, and plays through SDL2 audio from the current position, once (Play) or again
// and again without a gap until stopped or a time limit (PlayRepeated). One file at a
// time; only used on the UI thread (the SDL callback and the player's closer thread
// share only atomics and their own locks with it).
//
// The back end (PlayerEngine) is made at the first Open: the program loads it, with
// libsndfile and SDL2, from the audio module only when a sound is first opened.
//
// Power: the SDL device is open only around a playback (and for a short moment after
// Open, which checks that it can be opened). It closes by itself about 200 ms of device
// time after the sound has ended, been stopped or reached its limit, so an idle player
// costs no CPU wake-ups; Play and PlayRepeated open it again when needed (a few
// milliseconds).
//
// Error numbers (Error) and their texts (ErrorMessage):
//   0           success ("No error.")
//   1 .. 999    libsndfile's sf_error() for a file it cannot read, text sf_strerror():
//               1 format not recognised (also an empty file or a directory), 2 system
//               error (a missing or unreadable file), 3 malformed file, 4 unsupported
//               encoding, and libsndfile's finer numbers (e.g. 71 "No 'data' chunk marker").
//   1001        the SDL audio subsystem cannot start (no usable driver); SDL's text. Also
//               when the audio module cannot be loaded; the text says why
//   1002        the audio device cannot be opened (no sound server, busy, unsupported
//               format such as more than 8 channels); SDL's text
//   1003        the decoded sound does not fit in memory (over 512 MiB of samples)
//   1004        the sample rate is outside 4000 to 384000 Hz: a device run at a rate of a
//               few hertz would take minutes per buffer and hang every later close
class TMediaPlayer {
public:
    static constexpr int ErrAudioInit = PlayerError::AudioInit;
    static constexpr int ErrDeviceOpen = PlayerError::DeviceOpen;
    static constexpr int ErrOutOfMemory = PlayerError::OutOfMemory;
    static constexpr int ErrSampleRate = PlayerError::SampleRate;
    static constexpr int MinRate = PlayerError::MinRate;
    static constexpr int MaxRate = PlayerError::MaxRate;

    TMediaPlayer();
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer &) = delete;
    TMediaPlayer &operator=(const TMediaPlayer &) = delete;

    // The file that the next Open opens.
    std::string FileName;
    // Closes the file opened before, then opens and decodes FileName and opens the
    // audio device. On failure: Error and ErrorMessage are set, nothing is open,
    // and EMCIDeviceError is thrown with ErrorMessage.
    void Open();
    // Stops the sound, closes the device and forgets the file.
    void Close() noexcept;
    // Length of the open file in milliseconds (rounded up, so 0 only for a file without
    // frames); throws "No MCI device open" when none is.
    std::int32_t Length() const;
    // Decides for the next Play only whether it waits for the end of the sound; Play
    // sets it back to true (the default) afterwards. PlayWave sets it false.
    bool Wait = true;
    // From the current position, rewinding first when the last playback reached the
    // end, was stopped or repeated; a request while the sound plays continues it (one
    // while it repeats does not wait: it would wait for Stop). Throws "No MCI device open" when no
    // file is open; a failure of the device only sets Error.
    void Play();
    // Plays the sound from its first frame again and again, the last frame followed
    // straight by the first, without waiting (Wait is not looked at). It ends by itself
    // once `limit` of device time has been played, counted in frames (limit * rate,
    // rounded to the nearest frame), or at Stop, Close or Open. A request while it
    // repeats changes nothing, the limit included; one while the sound plays once makes
    // it repeat from where it is, the limit counted from then. A sound of length 0 or a
    // limit of 0 or less plays nothing. Errors as Play.
    void PlayRepeated(std::chrono::milliseconds limit);
    // Silences the sound at once: the next buffer the device asks for (about 10 ms) is
    // silent. Returns without waiting for the device; the next Play or PlayRepeated
    // starts from the first frame. Does nothing when nothing plays or no file is open.
    void Stop() noexcept;
    // Code of the last command, 0 for success, and its text.
    int Error = 0;
    std::string ErrorMessage;

    // For tests and the benchmark: whether the sound is playing now (also while it
    // repeats).
    bool IsPlaying() const;
    // For tests: frames of sound handed to the device since the last Play or
    // PlayRepeated that started one (the wrap of a repetition does not reset it).
    std::int64_t FramesPlayed() const;
    // For tests and the benchmark: whether the SDL audio device is open now (it closes
    // by itself after the sound has ended or been stopped; the disk driver's file is
    // complete then).
    bool IsDeviceOpen() const;
    // For the benchmark: steady_clock times (ns since its epoch) of the last Play or
    // PlayRepeated that started a sound, and of the moment its first sample was handed to the device (0
    // until then).
    std::int64_t PlayStartedNs() const;
    std::int64_t FirstSampleNs() const;

private:
    bool isOpen() const;

    std::unique_ptr<PlayerEngine> m_engine;
};
