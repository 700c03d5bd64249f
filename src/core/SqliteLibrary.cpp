// SPDX-License-Identifier: MIT
#include "SqliteLibrary.h"

#include "LoadedLibrary.h"

// Fills a table of SQLite function pointers by giving LoadedLibrary::Once a callback that looks up
// each exported name in libsqlite3.so.0. The pointer types come from sqlite3.h through decltype,
// but the names are plain strings, so the compiler cannot notice a name paired with the wrong
// member.
const SqliteLibrary *SqliteLibrary::Get(std::string *why)
{
    return LoadedLibrary::Once<SqliteLibrary>(
        "libsqlite3.so.0",
        [](LoadedLibrary &library, SqliteLibrary &f) {
            // A member added to the struct needs a line here too, or it keeps its null
            // initialiser.
            library.Resolve("sqlite3_open_v2", f.open_v2);
            library.Resolve("sqlite3_close_v2", f.close_v2);
            library.Resolve("sqlite3_busy_timeout", f.busy_timeout);
            library.Resolve("sqlite3_exec", f.exec);
            library.Resolve("sqlite3_prepare_v2", f.prepare_v2);
            library.Resolve("sqlite3_step", f.step);
            library.Resolve("sqlite3_finalize", f.finalize);
            library.Resolve("sqlite3_bind_int", f.bind_int);
            library.Resolve("sqlite3_bind_int64", f.bind_int64);
            library.Resolve("sqlite3_bind_text", f.bind_text);
            library.Resolve("sqlite3_column_int", f.column_int);
            library.Resolve("sqlite3_column_int64", f.column_int64);
            library.Resolve("sqlite3_column_text", f.column_text);
            library.Resolve("sqlite3_column_bytes", f.column_bytes);
            library.Resolve("sqlite3_errmsg", f.errmsg);
            library.Resolve("sqlite3_errstr", f.errstr);
        },
        why);
}
