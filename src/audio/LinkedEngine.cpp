// SPDX-License-Identifier: MIT
// The back end linked in: for the tests and benchmarks that link the audio library.
#include "PlayerEngine.h"
#include "SdlEngine.h"

std::unique_ptr<PlayerEngine> NewPlayerEngine(std::string & /*error*/)
{
    return std::make_unique<SdlEngine>();
}
