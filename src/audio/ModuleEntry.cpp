// SPDX-License-Identifier: MIT
// The audio module's entry: a new back end, owned by the caller.
#include "AudioModule.h"
#include "SdlEngine.h"

#include <new>

extern "C" __attribute__((visibility("default"))) PlayerEngine *tickaro_audio_engine_v1()
{
    return new (std::nothrow) SdlEngine();
}
