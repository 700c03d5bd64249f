// SPDX-License-Identifier: MIT
// TMediaPlayer: the MCI-like commands, their error numbers and texts, over a back end
// (PlayerEngine) made at the first Open.
#include "MediaPlayer.h"

#include "PlayerEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr const char *kNotOpen = "No MCI device open";
constexpr const char *kNoError = "No error.";
// A Play with Wait waits for the sound plus this much before giving up.
constexpr auto kWaitSlack = std::chrono::seconds(5);
// Longest repetition (centuries): its length in frames, plus the frames played before a
// single playback turned into it, stays far inside 64 bits at the highest rate.
constexpr std::int64_t kMaxRepeatMs = std::numeric_limits<std::int64_t>::max() / 4 / TMediaPlayer::MaxRate;

} // namespace

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::isOpen() const
{
    return m_engine && m_engine->IsOpen();
}

void TMediaPlayer::Open()
{
    Close();
    std::string text;
    int code = 0;
    if (!m_engine)
        m_engine = NewPlayerEngine(text);
    if (!m_engine)
        code = ErrAudioInit;
    else
        code = m_engine->Open(FileName, text);
    if (code != 0) {
        Error = code;
        ErrorMessage = std::move(text);
        throw EMCIDeviceError(ErrorMessage);
    }
    Error = 0;
    ErrorMessage = kNoError;
}

void TMediaPlayer::Close() noexcept
{
    if (m_engine)
        m_engine->Close();
}

std::int32_t TMediaPlayer::Length() const
{
    if (!isOpen())
        throw EMCIDeviceError(kNotOpen);
    const std::int64_t rate = m_engine->Rate();
    const std::int64_t ms = (m_engine->Frames() * 1000 + rate - 1) / rate;
    return static_cast<std::int32_t>(std::min<std::int64_t>(ms, std::numeric_limits<std::int32_t>::max()));
}

void TMediaPlayer::Play()
{
    if (!isOpen())
        throw EMCIDeviceError(kNotOpen);
    const bool wait = std::exchange(Wait, true);
    Error = 0;
    ErrorMessage = kNoError;
    if (m_engine->Frames() == 0)
        return;
    if (!m_engine->Start(false, 0, ErrorMessage)) {
        Error = ErrDeviceOpen;
        return;
    }
    // A repetition goes on until Stop, which this thread would have to make.
    if (wait)
        m_engine->WaitForEnd(std::chrono::milliseconds(m_engine->FramesLeft() * 1000 / m_engine->Rate()) + kWaitSlack);
}

void TMediaPlayer::PlayRepeated(std::chrono::milliseconds limit)
{
    if (!isOpen())
        throw EMCIDeviceError(kNotOpen);
    Error = 0;
    ErrorMessage = kNoError;
    const std::int64_t ms = std::clamp<std::int64_t>(limit.count(), 0, kMaxRepeatMs);
    const std::int64_t limitFrames = (ms * m_engine->Rate() + 500) / 1000;
    // Nothing to repeat: the callback would go round an empty sound for ever.
    if (m_engine->Frames() == 0 || limitFrames == 0)
        return;
    if (!m_engine->Start(true, limitFrames, ErrorMessage))
        Error = ErrDeviceOpen;
}

void TMediaPlayer::Stop() noexcept
{
    if (m_engine)
        m_engine->Stop();
}

bool TMediaPlayer::IsPlaying() const
{
    return m_engine && m_engine->IsPlaying();
}

std::int64_t TMediaPlayer::FramesPlayed() const
{
    return m_engine ? m_engine->FramesPlayed() : 0;
}

bool TMediaPlayer::IsDeviceOpen() const
{
    return m_engine && m_engine->IsDeviceOpen();
}

std::int64_t TMediaPlayer::PlayStartedNs() const
{
    return m_engine ? m_engine->PlayStartedNs() : 0;
}

std::int64_t TMediaPlayer::FirstSampleNs() const
{
    return m_engine ? m_engine->FirstSampleNs() : 0;
}
