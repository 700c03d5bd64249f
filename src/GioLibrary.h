// SPDX-License-Identifier: MIT
// GIO's settings functions, loaded when GNOME's shortcuts are first looked at: a timer
// that never uses them maps neither GIO nor the six libraries it brings (GObject, GModule,
// libmount, libblkid, libselinux, libffi), about 1.1 MB of its resident memory.
#pragma once

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <string>

struct GioLibrary {
    // Each pointer has the type of the function it stands for, so the compiler checks
    // every call against GIO's own declarations.
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_type_name) type_name = nullptr;
    decltype(&g_settings_schema_source_get_default) settings_schema_source_get_default = nullptr;
    decltype(&g_settings_schema_source_lookup) settings_schema_source_lookup = nullptr;
    decltype(&g_settings_schema_has_key) settings_schema_has_key = nullptr;
    decltype(&g_settings_schema_unref) settings_schema_unref = nullptr;
    decltype(&g_settings_new_full) settings_new_full = nullptr;
    decltype(&g_settings_get_string) settings_get_string = nullptr;
    decltype(&g_settings_set_string) settings_set_string = nullptr;
    decltype(&g_settings_get_strv) settings_get_strv = nullptr;
    decltype(&g_settings_set_strv) settings_set_strv = nullptr;
    decltype(&g_settings_get_user_value) settings_get_user_value = nullptr;
    decltype(&g_settings_reset) settings_reset = nullptr;
    decltype(&g_settings_sync) settings_sync = nullptr;
    decltype(&g_settings_backend_get_default) settings_backend_get_default = nullptr;

    // Loaded at the first call and kept (GObject's types cannot be unloaded); null when GIO
    // cannot be loaded, with the reason in `why` when it is given.
    static const GioLibrary *Get(std::string *why = nullptr);
};
