// SPDX-License-Identifier: MIT
#include "LoadedLibrary.h"

#include <dlfcn.h>

LoadedLibrary::LoadedLibrary(const char *file) : m_file(file)
{
    // RTLD_NOW binds every function at once, so an unresolved one fails the open here instead of a
    // later call.
    m_handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char *error = ::dlerror();
        m_error = error != nullptr ? error : m_file + " cannot be loaded";
    }
}

void *LoadedLibrary::symbol(const char *name)
{
    if (m_handle == nullptr)
        return nullptr;
    void *address = ::dlsym(m_handle, name);
    // Only the first missing name is kept; later ones still return null.
    if (address == nullptr && m_error.empty())
        m_error = m_file + " has no " + name;
    return address;
}
