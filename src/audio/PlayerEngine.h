// SPDX-License-Identifier: MIT
// What TMediaPlayer asks of its back end: decoding a sound file and playing it on a device.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// Error numbers the back end gives besides libsndfile's own (1 to 999); MediaPlayer.h
// says what each means.
namespace PlayerError {
constexpr int AudioInit = 1001;
constexpr int DeviceOpen = 1002;
constexpr int OutOfMemory = 1003;
constexpr int SampleRate = 1004;
constexpr int MinRate = 4000;
constexpr int MaxRate = 384000;
} // namespace PlayerError

// One sound at a time, as TMediaPlayer describes; used on one thread. Failures come back
// as a number and a text, never as an exception, since the back end may live in a module
// of its own.
class PlayerEngine {
public:
    PlayerEngine() = default;
    virtual ~PlayerEngine() = default;
    PlayerEngine(const PlayerEngine &) = delete;
    PlayerEngine &operator=(const PlayerEngine &) = delete;

    // Closes what was open, decodes the file and opens the device to check that it plays:
    // 0, or an error number with its text in `error`; on failure nothing is open.
    virtual int Open(const std::string &fileName, std::string &error) = 0;
    virtual void Close() noexcept = 0;
    virtual bool IsOpen() const = 0;
    // Of the open sound, which has `Frames()` frames at `Rate()` per second.
    virtual std::int64_t Frames() const = 0;
    virtual int Rate() const = 0;
    // Starts or continues the open sound, once or repeated for `limitFrames` frames:
    // false with the device's text in `error` when it cannot be opened.
    virtual bool Start(bool repeat, std::int64_t limitFrames, std::string &error) = 0;
    // Waits at most `timeout` for a sound played once to end; a repetition is not waited for.
    virtual void WaitForEnd(std::chrono::milliseconds timeout) = 0;
    // Frames of the sound left to play once from where it is.
    virtual std::int64_t FramesLeft() const = 0;
    virtual void Stop() noexcept = 0;
    virtual bool IsPlaying() const = 0;
    virtual std::int64_t FramesPlayed() const = 0;
    virtual bool IsDeviceOpen() const = 0;
    virtual std::int64_t PlayStartedNs() const = 0;
    virtual std::int64_t FirstSampleNs() const = 0;
};

// The back end: the one linked in (Tickaro::audio), or the one the program loads from the
// audio module at its first use (ModuleLoader.cpp). Nothing, with the reason in `error`,
// when it cannot be had.
std::unique_ptr<PlayerEngine> NewPlayerEngine(std::string &error);
