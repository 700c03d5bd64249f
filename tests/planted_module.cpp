// SPDX-License-Identifier: MIT
// A library planted where a module path relative to the current directory would lead: it
// leaves a file named by TST_PLANTED_MARK when it is loaded.
#include <cstdio>
#include <cstdlib>

__attribute__((constructor)) static void planted()
{
    if (const char *mark = std::getenv("TST_PLANTED_MARK"))
        if (FILE *f = std::fopen(mark, "w"))
            std::fclose(f);
}
