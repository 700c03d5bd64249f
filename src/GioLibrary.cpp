// SPDX-License-Identifier: MIT
#include "GioLibrary.h"

#include "LoadedLibrary.h"

// Opens GIO at run time through LoadedLibrary and fills a table with the address of each function
// by its exported name, so that callers reach GIO through the returned table and have to test it
// for null first.
const GioLibrary *GioLibrary::Get(std::string *why)
{
    return LoadedLibrary::Once<GioLibrary>(
        "libgio-2.0.so.0",
        [](LoadedLibrary &library, GioLibrary &f) {
            // GObject's two come with GIO, which needs it.
            library.Resolve("g_object_unref", f.object_unref);
            library.Resolve("g_type_name", f.type_name);
            // The string and the field have to name the same function: the field's type comes from
            // GIO's header, but the compiler cannot compare it with the string, so a mismatch
            // would show only in a call.
            library.Resolve("g_settings_schema_source_get_default", f.settings_schema_source_get_default);
            library.Resolve("g_settings_schema_source_lookup", f.settings_schema_source_lookup);
            library.Resolve("g_settings_schema_has_key", f.settings_schema_has_key);
            library.Resolve("g_settings_schema_unref", f.settings_schema_unref);
            library.Resolve("g_settings_new_full", f.settings_new_full);
            library.Resolve("g_settings_get_string", f.settings_get_string);
            library.Resolve("g_settings_set_string", f.settings_set_string);
            library.Resolve("g_settings_get_strv", f.settings_get_strv);
            library.Resolve("g_settings_set_strv", f.settings_set_strv);
            library.Resolve("g_settings_get_user_value", f.settings_get_user_value);
            library.Resolve("g_settings_reset", f.settings_reset);
            library.Resolve("g_settings_sync", f.settings_sync);
            library.Resolve("g_settings_backend_get_default", f.settings_backend_get_default);
        },
        why);
}
