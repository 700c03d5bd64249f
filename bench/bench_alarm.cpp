// SPDX-License-Identifier: MIT
// What the alarm sound costs: how soon Play starts the sound (target: first sample handed
// to the device < 30 ms after Play), how long Play blocks its caller, and the CPU
// wake-ups of the audio path while idle and while playing. Measures TMediaPlayer alone.
// A plain program that prints a table; not a test.
//
//   bench_alarm [runs]     runs of each latency case (default 20)
//
// The driver is SDL's choice (SDL_AUDIODRIVER to force one); when it cannot play, the
// benchmark falls back to "dummy", which paces buffers in real time like a sound card.
// Wake-ups are the context switches (voluntary + involuntary, /proc/self/task/*/status)
// of every thread but the main one, which sleeps through each window.
#include "MediaPlayer.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool writeTone(const std::string &path, double seconds)
{
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    const auto frames = static_cast<sf_count_t>(seconds * info.samplerate);
    std::vector<float> s(static_cast<std::size_t>(frames) * 2);
    for (sf_count_t i = 0; i < frames; ++i)
        s[std::size_t(2 * i)] = s[std::size_t(2 * i + 1)] =
            float(0.3 * std::sin(2 * std::numbers::pi * 880.0 * double(i) / info.samplerate));
    const bool ok = sf_writef_float(f, s.data(), frames) == frames;
    sf_close(f);
    return ok;
}

struct Switches {
    long long count = 0;
    int threads = 0;
};

// Context switches of every thread of the process but the calling (main) one.
Switches otherThreadsSwitches()
{
    Switches s;
    const std::string self = std::to_string(gettid());
    for (const auto &e : fs::directory_iterator("/proc/self/task")) {
        if (e.path().filename() == self)
            continue;
        std::ifstream in(e.path() / "status");
        std::string line;
        bool seen = false;
        while (std::getline(in, line))
            if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:")) {
                s.count += std::stoll(line.substr(line.find(':') + 1));
                seen = true;
            }
        s.threads += seen ? 1 : 0;
    }
    return s;
}

struct Rate {
    double perSecond;
    int threads;
};

Rate wakeupsOver(std::chrono::milliseconds window)
{
    const Switches a = otherThreadsSwitches();
    std::this_thread::sleep_for(window);
    const Switches b = otherThreadsSwitches();
    return {double(b.count - a.count) * 1000.0 / double(window.count()), b.threads};
}

bool waitFor(auto pred, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

struct Stats {
    std::vector<double> ms;
    double pct(double p) const
    {
        if (ms.empty())
            return NAN;
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(std::lround(p * double(v.size() - 1))))];
    }
};

void row(const char *what, const Stats &s, double target)
{
    std::printf("| %-44s | %8.2f | %8.2f | %8.2f | %-6s |\n", what, s.pct(0.5), s.pct(0.9), s.pct(1.0),
                target > 0 ? (s.pct(1.0) < target ? "ok" : "OVER") : "");
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    char dirTemplate[] = "/tmp/bench_alarm-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path dir = dirTemplate;
    const std::string shortTone = dir / "short.wav", longTone = dir / "long.wav";
    if (!writeTone(shortTone, 0.2) || !writeTone(longTone, 4.0)) {
        std::fprintf(stderr, "cannot write the test sounds: %s\n", sf_strerror(nullptr));
        return 1;
    }

    const Rate before = wakeupsOver(1000ms);

    {
        // A player that cannot play may have started SDL with the failing driver: try
        // with one of its own, then measure with a fresh one.
        TMediaPlayer probe;
        probe.FileName = shortTone;
        try {
            probe.Open();
        } catch (const EMCIDeviceError &e) {
            std::printf("The default audio driver cannot play (Error %d: %s); using \"dummy\".\n", probe.Error,
                        e.what());
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
    }

    int status = 0;
    {
        TMediaPlayer p;
        p.FileName = shortTone;
        p.Open();
        std::printf("SDL audio driver: %s; sound: 48 kHz stereo PCM 16; %d runs a case\n\n",
                    SDL_GetCurrentAudioDriver(), runs);

        // Device closed (the idle state): Play opens it. Device open (within ~200 ms of
        // Open or of the end of a sound): Play only flips the state the callback reads.
        Stats coldReturn, coldFirst, warmReturn, warmFirst;
        for (int i = 0; i < runs; ++i) {
            for (const bool cold : {true, false}) {
                p.Open(); // stops the last run's sound; the device is open again
                if (cold && !waitFor([&] { return !p.IsDeviceOpen(); }, 5000ms)) {
                    std::fprintf(stderr, "the device did not close by itself\n");
                    return 1;
                }
                if (!cold) // somewhere in the device's idle buffers, as a Play soon after Open
                    std::this_thread::sleep_for(std::chrono::milliseconds(i * 7 % 50));
                p.Wait = false;
                const std::int64_t t0 = nowNs();
                p.Play();
                const std::int64_t t1 = nowNs();
                if (p.Error != 0 || !waitFor([&] { return p.FirstSampleNs() != 0; }, 5000ms)) {
                    std::fprintf(stderr, "no sound: Error %d %s\n", p.Error, p.ErrorMessage.c_str());
                    return 1;
                }
                (cold ? coldReturn : warmReturn).ms.push_back(double(t1 - t0) / 1e6);
                (cold ? coldFirst : warmFirst).ms.push_back(double(p.FirstSampleNs() - t0) / 1e6);
            }
        }
        std::printf("| %-44s | %8s | %8s | %8s | %-6s |\n", "ms", "median", "p90", "max", "<30 ms");
        std::printf("|----------------------------------------------|----------|----------|----------|--------|\n");
        row("Play() returns, device closed (idle)", coldReturn, 0);
        row("Play() to first sample, device closed (idle)", coldFirst, 30);
        row("Play() returns, device open", warmReturn, 0);
        row("Play() to first sample, device open", warmFirst, 30);
        if (coldFirst.pct(1.0) >= 30 || warmFirst.pct(1.0) >= 30)
            status = 2;

        // Wake-ups: idle with a file open (device closed by itself), then playing.
        p.FileName = longTone;
        p.Open();
        waitFor([&] { return !p.IsDeviceOpen(); }, 5000ms);
        std::this_thread::sleep_for(100ms);
        const Rate idle = wakeupsOver(2000ms);
        p.Wait = false;
        p.Play();
        std::this_thread::sleep_for(500ms);
        const Rate playing = wakeupsOver(2000ms);
        const bool stillPlaying = p.IsPlaying();
        p.Close();

        // For comparison, what an open but paused SDL device costs: SDL2 keeps its audio
        // thread running, which is why the player closes the device when idle.
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 512;
        want.callback = [](void *, Uint8 *s, int len) { std::fill(s, s + len, Uint8(0)); };
        Rate paused{NAN, 0};
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) {
                std::this_thread::sleep_for(100ms);
                paused = wakeupsOver(2000ms);
                SDL_CloseAudioDevice(dev);
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }

        std::printf("\n| %-44s | %10s | %7s |\n", "CPU wake-ups of the audio path", "per second", "threads");
        std::printf("|----------------------------------------------|------------|---------|\n");
        std::printf("| %-44s | %10.1f | %7d |\n", "before any player (process baseline)", before.perSecond,
                    before.threads);
        std::printf("| %-44s | %10.1f | %7d |\n", "idle, file open, device closed by itself", idle.perSecond,
                    idle.threads);
        std::printf("| %-44s | %10.1f | %7d |\n", stillPlaying ? "playing" : "playing (ended early!)",
                    playing.perSecond, playing.threads);
        std::printf("| %-44s | %10.1f | %7d |\n", "for comparison: SDL device open and paused", paused.perSecond,
                    paused.threads);
        if (idle.perSecond > before.perSecond + 0.5)
            status = 2;
    }
    fs::remove_all(dir);
    return status;
}
