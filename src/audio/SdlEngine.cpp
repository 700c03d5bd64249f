// SPDX-License-Identifier: MIT
// The player's back end over libsndfile (the whole file decoded at Open) and SDL2 audio.
//
// Threads. The player itself is used on the UI thread only. Two other threads touch its
// state:
//  - SDL's audio thread runs the callback while a device is open. It reads the decoded
//    samples (written before the device was opened, so SDL's thread creation orders
//    them) and shares only atomics with the UI thread: the position, the playing and
//    repeating flags, the frames played and a repetition's limit, the count of silent
//    buffers, the time of the first sample. Stop only clears the playing flag, which the
//    callback reads at the start of each buffer: it takes no lock, so it never waits for
//    a buffer in flight.
//  - The closer thread, one per player, made at the first device open. It sleeps on a
//    condition variable and, when the callback has handed the device ~200 ms of silence
//    (after Open, or after the sound has ended, been stopped or reached its limit),
//    closes the device. SDL2 keeps its audio thread running while a device is open, even
//    paused, so closing is what makes an idle player cost no CPU wake-ups.
// Every SDL call of every player is made under one process-wide mutex (sdlMutex), which
// also guards each player's device handle; the callback never takes it (SDL's close
// joins the audio thread while the mutex is held).
#include "SdlEngine.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr const char *kUnknownError = "Unknown error code";
// Largest decoded sound kept in memory: 512 MiB of float samples (about 46 minutes of
// 48 kHz stereo); a longer file is refused with ErrOutOfMemory.
constexpr std::size_t kMaxSamples = (std::size_t{512} << 20) / sizeof(float);
constexpr sf_count_t kReadChunkFrames = 65536;
// Device time of silence after which the device closes: covers the output latency of
// the sound server, so the last samples are heard before the stream goes.
constexpr int kIdleCloseMs = 200;

std::mutex &sdlMutex()
{
    static std::mutex m;
    return m;
}

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string sdlError()
{
    const char *e = SDL_GetError();
    return (e != nullptr && *e != '\0') ? std::string(e) : std::string(kUnknownError);
}

std::string sndfileError(SNDFILE *f)
{
    const char *e = sf_strerror(f);
    return (e != nullptr && *e != '\0') ? std::string(e) : std::string(kUnknownError);
}

// About 10 ms per callback buffer: a power of two, as SDL prefers.
Uint16 bufferFrames(int rate)
{
    Uint16 n = 64;
    while (n < rate / 100 && n < 8192)
        n = static_cast<Uint16>(n * 2);
    return n;
}

struct SndfileCloser {
    void operator()(SNDFILE *f) const noexcept { sf_close(f); }
};

struct OpenFailure {
    int code;
    std::string text;
};

} // namespace

struct SdlEngine::Impl {
    // The open file. Written on the UI thread only while no device is open; read by the
    // callback while one is.
    bool open = false;
    std::vector<float> samples; // interleaved, channels per frame
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;

    // Guarded by sdlMutex().
    bool sdlStarted = false;
    SDL_AudioDeviceID dev = 0;
    int idleLimit = 0; // silent buffers after which the device closes

    // Shared with the callback.
    std::atomic<std::int64_t> pos{0}; // next frame to play
    std::atomic<bool> playing{false};
    std::atomic<bool> repeating{false}; // while playing: the last frame is followed by the first
    std::atomic<std::int64_t> played{0}; // frames handed to the device since the sound started
    std::atomic<std::int64_t> limit{0}; // while repeating: `played` at which it ends
    std::atomic<int> idleBuffers{0};
    std::atomic<bool> firstPending{false};
    std::atomic<std::int64_t> playStartedNs{0};
    std::atomic<std::int64_t> firstSampleNs{0};

    // The closer thread and the wake-ups of the UI thread's Wait.
    std::mutex wakeMutex;
    std::condition_variable wakeCv;
    bool closeRequested = false; // guarded by wakeMutex
    bool quit = false; // guarded by wakeMutex
    std::thread closer;

    // UI thread only: a Stop ended the sound, so the next one starts from the beginning.
    bool rewind = false;

    static void SDLCALL callback(void *user, Uint8 *stream, int len) noexcept;
    void signal(bool requestClose) noexcept;
    void closerLoop() noexcept;
    void startLocked(bool repeat, std::int64_t limitFrames) noexcept;
    bool start(bool repeat, std::int64_t limitFrames, std::string &error); // false with SDL's text
    bool openDevice(); // sdlMutex held; false with SDL's error set
    void closeDevice() noexcept; // sdlMutex held
};

// On SDL's audio thread, with SDL's device lock held.
void SDLCALL SdlEngine::Impl::callback(void *user, Uint8 *stream, int len) noexcept
{
    auto &d = *static_cast<Impl *>(user);
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(d.channels);
    const auto outFrames = static_cast<std::int64_t>(static_cast<std::size_t>(len) / frameBytes);
    std::int64_t n = 0;
    if (d.playing.load(std::memory_order_acquire)) {
        std::int64_t p = d.pos.load(std::memory_order_relaxed);
        const std::int64_t played = d.played.load(std::memory_order_relaxed);
        bool ended = false;
        if (d.repeating.load(std::memory_order_relaxed)) {
            // From the last frame straight to the first, inside this buffer when the end
            // falls in it; up to the limit and no further.
            const std::int64_t limit = d.limit.load(std::memory_order_relaxed);
            const std::int64_t want = std::clamp<std::int64_t>(limit - played, 0, outFrames);
            while (n < want && d.frames > 0) {
                if (p >= d.frames)
                    p = 0;
                const std::int64_t k = std::min(d.frames - p, want - n);
                std::memcpy(stream + static_cast<std::size_t>(n) * frameBytes, d.samples.data() + p * d.channels,
                            static_cast<std::size_t>(k) * frameBytes);
                n += k;
                p += k;
            }
            ended = played + n >= limit;
        } else {
            n = std::clamp<std::int64_t>(d.frames - p, 0, outFrames);
            if (n > 0)
                std::memcpy(stream, d.samples.data() + p * d.channels, static_cast<std::size_t>(n) * frameBytes);
            p += n;
            ended = p >= d.frames;
        }
        if (n > 0 && d.firstPending.exchange(false, std::memory_order_relaxed))
            d.firstSampleNs.store(nowNs(), std::memory_order_relaxed);
        d.pos.store(p, std::memory_order_relaxed);
        d.played.store(played + n, std::memory_order_relaxed);
        d.idleBuffers.store(0, std::memory_order_relaxed);
        if (ended) {
            d.playing.store(false, std::memory_order_release);
            d.signal(false);
        }
    } else if (d.idleBuffers.fetch_add(1, std::memory_order_relaxed) + 1 == d.idleLimit) {
        d.signal(true);
    }
    // Silence (float 0.0 is all zero bits) after the sound.
    const std::size_t used = static_cast<std::size_t>(n) * frameBytes;
    std::memset(stream + used, 0, static_cast<std::size_t>(len) - used);
}

void SdlEngine::Impl::signal(bool requestClose) noexcept
{
    {
        std::lock_guard lk(wakeMutex);
        if (requestClose)
            closeRequested = true;
    }
    wakeCv.notify_all();
}

void SdlEngine::Impl::closerLoop() noexcept
{
    std::unique_lock lk(wakeMutex);
    for (;;) {
        wakeCv.wait(lk, [this] { return quit || closeRequested; });
        if (quit)
            return;
        closeRequested = false;
        lk.unlock();
        {
            std::lock_guard g(sdlMutex());
            // A Play since the request resets the count under this mutex.
            if (dev != 0 && !playing.load(std::memory_order_acquire)
                && idleBuffers.load(std::memory_order_relaxed) >= idleLimit)
                closeDevice();
        }
        lk.lock();
    }
}

// Starts the sound unless it plays: once from the current position, from the start when
// the last playback reached the end, was stopped or repeated; repeated from the start.
// sdlMutex held; SDL's device lock too when a device is open.
void SdlEngine::Impl::startLocked(bool repeat, std::int64_t limitFrames) noexcept
{
    idleBuffers.store(0, std::memory_order_relaxed);
    if (playing.load(std::memory_order_acquire)) {
        // Continues, not restarted; a single playback goes on as a repetition.
        if (repeat && !repeating.load(std::memory_order_relaxed)) {
            limit.store(played.load(std::memory_order_relaxed) + limitFrames, std::memory_order_relaxed);
            repeating.store(true, std::memory_order_relaxed);
        }
        return;
    }
    if (repeat || rewind || repeating.load(std::memory_order_relaxed) || pos.load(std::memory_order_relaxed) >= frames)
        pos.store(0, std::memory_order_relaxed);
    rewind = false;
    repeating.store(repeat, std::memory_order_relaxed);
    limit.store(limitFrames, std::memory_order_relaxed);
    played.store(0, std::memory_order_relaxed);
    playStartedNs.store(nowNs(), std::memory_order_relaxed);
    firstSampleNs.store(0, std::memory_order_relaxed);
    firstPending.store(true, std::memory_order_relaxed);
    playing.store(true, std::memory_order_release);
}

bool SdlEngine::Impl::openDevice()
{
    if (channels > 255) {
        SDL_SetError("Unsupported number of audio channels.");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = bufferFrames(rate);
    want.callback = &Impl::callback;
    want.userdata = this;
    const std::int64_t idleFrames = std::int64_t{kIdleCloseMs} * rate / 1000;
    idleLimit = static_cast<int>(std::max<std::int64_t>(2, (idleFrames + want.samples - 1) / want.samples));
    idleBuffers.store(0, std::memory_order_relaxed);
    {
        std::lock_guard lk(wakeMutex);
        closeRequested = false;
    }
    // No changes allowed: SDL converts our float samples to what the hardware takes.
    SDL_AudioSpec have{};
    dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0)
        return false;
    if (!closer.joinable()) {
        try {
            closer = std::thread([this] { closerLoop(); });
        } catch (const std::system_error &e) {
            closeDevice();
            SDL_SetError("%s", e.what());
            return false;
        }
    }
    SDL_PauseAudioDevice(dev, 0); // the callback plays or counts silence from now on
    return true;
}

bool SdlEngine::Impl::start(bool repeat, std::int64_t limitFrames, std::string &error)
{
    std::lock_guard g(sdlMutex());
    // A device lost since (the sound server went away) is opened anew.
    if (dev != 0 && SDL_GetAudioDeviceStatus(dev) == SDL_AUDIO_STOPPED)
        closeDevice();
    if (dev != 0) {
        SDL_LockAudioDevice(dev);
        startLocked(repeat, limitFrames);
        SDL_UnlockAudioDevice(dev);
        return true;
    }
    // Playing already when the device opens: its first buffer carries the sound.
    startLocked(repeat, limitFrames);
    if (openDevice())
        return true;
    playing.store(false, std::memory_order_release);
    firstPending.store(false, std::memory_order_relaxed);
    error = sdlError();
    return false;
}

void SdlEngine::Impl::closeDevice() noexcept
{
    if (dev == 0)
        return;
    SDL_CloseAudioDevice(dev); // the callback has returned for good afterwards
    dev = 0;
    playing.store(false, std::memory_order_release);
    firstPending.store(false, std::memory_order_relaxed);
    signal(false);
}

SdlEngine::SdlEngine() : d(std::make_unique<Impl>()) {}

SdlEngine::~SdlEngine()
{
    Close();
    if (d->closer.joinable()) {
        {
            std::lock_guard lk(d->wakeMutex);
            d->quit = true;
        }
        d->wakeCv.notify_all();
        d->closer.join();
    }
    std::lock_guard g(sdlMutex());
    if (d->sdlStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlEngine::Close() noexcept
{
    {
        std::lock_guard g(sdlMutex());
        d->closeDevice();
    }
    d->open = false;
    d->samples = {};
    d->channels = 0;
    d->rate = 0;
    d->frames = 0;
    d->pos.store(0, std::memory_order_relaxed);
    d->repeating.store(false, std::memory_order_relaxed);
    d->played.store(0, std::memory_order_relaxed);
    d->rewind = false;
}

int SdlEngine::Open(const std::string &fileName, std::string &error)
{
    Close();
    try {
        // Decode the whole file.
        SF_INFO info{};
        std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(fileName.c_str(), SFM_READ, &info));
        if (!file)
            throw OpenFailure{sf_error(nullptr), sndfileError(nullptr)};
        if (info.channels <= 0 || info.samplerate <= 0)
            throw OpenFailure{SF_ERR_MALFORMED_FILE, sf_error_number(SF_ERR_MALFORMED_FILE)};
        if (info.samplerate < PlayerError::MinRate || info.samplerate > PlayerError::MaxRate)
            throw OpenFailure{PlayerError::SampleRate, "The sound's sample rate of " + std::to_string(info.samplerate)
                                                           + " Hz is outside what can be played (4000 to 384000 Hz)."};
        const auto ch = static_cast<std::size_t>(info.channels);
        std::vector<float> samples;
        try {
            if (info.frames > 0 && static_cast<std::uint64_t>(info.frames) <= kMaxSamples / ch)
                samples.reserve(static_cast<std::size_t>(info.frames) * ch);
            std::vector<float> chunk(static_cast<std::size_t>(kReadChunkFrames) * ch);
            for (;;) {
                const sf_count_t n = sf_readf_float(file.get(), chunk.data(), kReadChunkFrames);
                if (n <= 0)
                    break;
                if (samples.size() + static_cast<std::size_t>(n) * ch > kMaxSamples)
                    throw std::bad_alloc();
                samples.insert(samples.end(), chunk.begin(),
                               chunk.begin() + static_cast<std::ptrdiff_t>(n * info.channels));
            }
        } catch (const std::bad_alloc &) {
            throw OpenFailure{PlayerError::OutOfMemory, "Not enough memory to decode the sound file."};
        }
        // A file cut off after its header or in its data is not an error (libsndfile
        // reads what is there); a decoder that fails before the first frame is.
        if (samples.empty() && sf_error(file.get()) != SF_ERR_NO_ERROR)
            throw OpenFailure{sf_error(file.get()), sndfileError(file.get())};
        file.reset();

        std::lock_guard g(sdlMutex());
        if (!d->sdlStarted) {
            // SDL's own SIGINT/SIGTERM handlers would swallow the signals.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
                throw OpenFailure{PlayerError::AudioInit, sdlError()};
            d->sdlStarted = true;
            // Nobody reads SDL's event queue: keep hot-plug events out of it.
            SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
            SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
        }
        d->samples = std::move(samples);
        d->channels = info.channels;
        d->rate = info.samplerate;
        d->frames = static_cast<std::int64_t>(d->samples.size() / ch);
        d->pos.store(0, std::memory_order_relaxed);
        // Opening the device checks that the sound can be played; it closes by itself
        // when nothing plays.
        if (!d->openDevice()) {
            d->samples = {};
            d->channels = 0;
            d->rate = 0;
            d->frames = 0;
            throw OpenFailure{PlayerError::DeviceOpen, sdlError()};
        }
    } catch (OpenFailure &f) {
        error = std::move(f.text);
        return f.code;
    }
    d->open = true;
    return 0;
}

bool SdlEngine::IsOpen() const
{
    return d->open;
}

std::int64_t SdlEngine::Frames() const
{
    return d->frames;
}

int SdlEngine::Rate() const
{
    return d->rate;
}

bool SdlEngine::Start(bool repeat, std::int64_t limitFrames, std::string &error)
{
    return d->start(repeat, limitFrames, error);
}

void SdlEngine::WaitForEnd(std::chrono::milliseconds timeout)
{
    if (d->repeating.load(std::memory_order_relaxed))
        return;
    std::unique_lock lk(d->wakeMutex);
    d->wakeCv.wait_for(lk, timeout, [this] { return !d->playing.load(std::memory_order_acquire); });
}

std::int64_t SdlEngine::FramesLeft() const
{
    return d->frames - std::min(d->frames, d->pos.load(std::memory_order_relaxed));
}

void SdlEngine::Stop() noexcept
{
    if (d->playing.exchange(false, std::memory_order_acq_rel))
        d->rewind = true;
}

bool SdlEngine::IsPlaying() const
{
    return d->playing.load(std::memory_order_acquire);
}

std::int64_t SdlEngine::FramesPlayed() const
{
    return d->played.load(std::memory_order_relaxed);
}

bool SdlEngine::IsDeviceOpen() const
{
    std::lock_guard g(sdlMutex());
    return d->dev != 0;
}

std::int64_t SdlEngine::PlayStartedNs() const
{
    return d->playStartedNs.load(std::memory_order_relaxed);
}

std::int64_t SdlEngine::FirstSampleNs() const
{
    return d->firstSampleNs.load(std::memory_order_relaxed);
}
