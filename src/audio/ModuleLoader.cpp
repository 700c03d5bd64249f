// SPDX-License-Identifier: MIT
// The back end loaded from the audio module, which is installed beside the program:
// <prefix>/bin/tickaro loads <prefix>/<libdir>/tickaro/tickaro-audio.so (the build tree
// has the same layout).
#include "AudioModule.h"
#include "PlayerEngine.h"

#include <climits>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

std::optional<std::string> AudioModulePath(const std::optional<std::string> &program, std::string_view installed,
                                           std::string_view relative)
{
    if (relative.starts_with('/'))
        return std::string(relative);
    // <prefix>/bin/tickaro: the prefix is the directory above the program's.
    if (program && program->starts_with('/')) {
        const std::string_view bin = std::string_view(*program).substr(0, program->rfind('/'));
        const std::size_t up = bin.rfind('/');
        // A program at the root ("/tickaro") has the root for its prefix.
        const std::string prefix = up == std::string_view::npos ? std::string("/") : std::string(bin.substr(0, up + 1));
        return prefix + std::string(relative);
    }
    // A path relative to the current directory would load whatever lies there.
    if (installed.starts_with('/'))
        return std::string(installed);
    return std::nullopt;
}

std::optional<std::string> ProgramPath()
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return std::nullopt;
    std::string path(exe, static_cast<std::size_t>(n));
    // A program replaced while it runs (an upgrade) is still where it was installed.
    constexpr std::string_view deleted = " (deleted)";
    if (path.ends_with(deleted))
        path.resize(path.size() - deleted.size());
    return path;
}

namespace {

struct Module {
    void *handle = nullptr;
    std::string path;
    std::string error;
};

Module load()
{
    Module module;
    const std::optional<std::string> path =
        AudioModulePath(ProgramPath(), TICKARO_AUDIO_MODULE_INSTALLED, TICKARO_AUDIO_MODULE);
    if (!path) {
        module.error = "The audio module cannot be found: the program's own path is not known (is /proc mounted?), "
                       "and it was built without an absolute install prefix.";
        return module;
    }
    module.path = *path;
    module.handle = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module.handle)
        module.error = "The audio module cannot be loaded: " + std::string(::dlerror());
    return module;
}

} // namespace

std::unique_ptr<PlayerEngine> NewPlayerEngine(std::string &error)
{
    // Loaded once and kept: the back end's threads and SDL live as long as the program.
    static const Module module = load();
    if (!module.handle) {
        error = module.error;
        return nullptr;
    }
    using Entry = PlayerEngine *(*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module.handle, TICKARO_AUDIO_ENTRY));
    if (!entry) {
        error = "The audio module " + module.path + " is not this program's.";
        return nullptr;
    }
    std::unique_ptr<PlayerEngine> engine(entry());
    if (!engine)
        error = "Not enough memory to start the audio module.";
    return engine;
}
