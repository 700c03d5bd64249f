// SPDX-License-Identifier: MIT
// A shared library that only a rare path needs (the history's SQLite, GNOME's GIO),
// opened when that path is first taken instead of by the loader at start-up: a timer that
// never takes it neither maps the library nor pays for relocating it.
#pragma once

#include <string>

class LoadedLibrary {
public:
    // Opens `file` (a soname, found as the loader finds linked libraries); kept open for as
    // long as the program runs, since what the library sets up (types, threads) outlives
    // any one use.
    explicit LoadedLibrary(const char *file);
    LoadedLibrary(const LoadedLibrary &) = delete;
    LoadedLibrary &operator=(const LoadedLibrary &) = delete;

    // Sets `function` to the library's `name`; a missing one leaves it null and the first
    // such name in Error(). The pointer's type is the declaration's, so every call through
    // it is checked against the library's header.
    template <typename Function> void Resolve(const char *name, Function &function)
    {
        function = reinterpret_cast<Function>(symbol(name));
    }
    // Opened with every function resolved.
    bool Usable() const { return m_handle != nullptr && m_error.empty(); }
    // Why not: the loader's text, or the missing function.
    const std::string &Error() const { return m_error; }

    // The table of `file`'s functions that `resolve` fills in, loaded at the first call (by
    // whichever thread makes it) and kept; null when the library or one of its functions is
    // missing, with the reason in `why` when it is given.
    template <typename Functions>
    static const Functions *Once(const char *file, void (*resolve)(LoadedLibrary &, Functions &), std::string *why)
    {
        static LoadedLibrary library(file);
        static const Functions functions = [&] {
            Functions table;
            resolve(library, table);
            return table;
        }();
        if (why != nullptr)
            *why = library.Error();
        return library.Usable() ? &functions : nullptr;
    }

private:
    void *symbol(const char *name);

    void *m_handle = nullptr;
    std::string m_file;
    std::string m_error;
};
