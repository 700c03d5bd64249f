// SPDX-License-Identifier: MIT
// The player's back end over libsndfile (the whole file decoded at Open) and SDL2 audio.
#pragma once

#include "PlayerEngine.h"

#include <memory>

// Plays one fully decoded sound through SDL behind the PlayerEngine interface. Each method works
// on an Impl held by pointer, which keeps the SDL and libsndfile types out of this header and
// gives the audio callback a fixed address. Open must succeed before Start; destruction closes the
// device and joins the closer thread.
class SdlEngine : public PlayerEngine {
public:
    SdlEngine();
    ~SdlEngine() override;

    int Open(const std::string &fileName, std::string &error) override;
    void Close() noexcept override;
    bool IsOpen() const override;
    std::int64_t Frames() const override;
    int Rate() const override;
    bool Start(bool repeat, std::int64_t limitFrames, std::string &error) override;
    void WaitForEnd(std::chrono::milliseconds timeout) override;
    std::int64_t FramesLeft() const override;
    void Stop() noexcept override;
    bool IsPlaying() const override;
    std::int64_t FramesPlayed() const override;
    bool IsDeviceOpen() const override;
    std::int64_t PlayStartedNs() const override;
    std::int64_t FirstSampleNs() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
