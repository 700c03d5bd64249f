// SPDX-License-Identifier: MIT
// The back end loaded from the audio module, which is installed beside the program:
// <prefix>/bin/tickaro loads <prefix>/<libdir>/tickaro/tickaro-audio.so (the build tree
// has the same layout).
#include "AudioModule.h"
#include "PlayerEngine.h"

#include <climits>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Where the module is: TICKARO_AUDIO_MODULE, relative to the prefix above the program's
// directory unless it is absolute.
std::string modulePath()
{
    std::string module = TICKARO_AUDIO_MODULE;
    if (module.starts_with('/'))
        return module;
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return module;
    const std::string program(exe, static_cast<std::size_t>(n));
    const std::string bin = program.substr(0, program.rfind('/'));
    return bin.substr(0, bin.rfind('/') + 1) + module;
}

} // namespace

std::unique_ptr<PlayerEngine> NewPlayerEngine(std::string &error)
{
    // Loaded once and kept: the back end's threads and SDL live as long as the program.
    static void *const module = ::dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    static const std::string loadError = module ? std::string() : std::string(::dlerror());
    if (!module) {
        error = "The audio module cannot be loaded: " + loadError;
        return nullptr;
    }
    using Entry = PlayerEngine *(*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, TICKARO_AUDIO_ENTRY));
    if (!entry) {
        error = "The audio module " + modulePath() + " is not this program's.";
        return nullptr;
    }
    std::unique_ptr<PlayerEngine> engine(entry());
    if (!engine)
        error = "Not enough memory to start the audio module.";
    return engine;
}
