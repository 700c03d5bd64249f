// SPDX-License-Identifier: MIT
// ParseTime over any text (a stored or typed time), then the display and the tick steps
// over what it gives.
#include "CounterTime.h"
#include "Errors.h"
#include "FuzzSupport.h"
#include "StrToInt.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    // Values no two-character group can give, so that an untouched field shows.
    const TCounterTime before{1000, 1001, 1002, 1003};
    TCounterTime time = before;
    std::string message;
    try {
        ParseTime(text, time);
    } catch (const EConvertError &e) {
        message = e.what();
    }

    // Field by field: those before a refused group are stored, it and the rest untouched.
    std::int32_t TCounterTime::*const fields[] = {&TCounterTime::Hours, &TCounterTime::Minutes, &TCounterTime::Seconds,
                                                  &TCounterTime::Hundredths};
    bool refused = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string group = text.substr(std::min(i * 2, text.size()), 2);
        if (refused) {
            FUZZ_CHECK(time.*fields[i] == before.*fields[i]);
            continue;
        }
        if (const auto value = TryStrToInt(group)) {
            FUZZ_CHECK(time.*fields[i] == *value);
        } else {
            FUZZ_CHECK(time.*fields[i] == before.*fields[i]);
            FUZZ_CHECK(message == convertMessage(group));
            refused = true;
        }
    }
    FUZZ_CHECK(refused || message.empty());

    for (int type = 0; type <= 5; ++type)
        FUZZ_CHECK(!FormatTime(time, type).empty());
    TCounterTime up = time;
    TCounterTime down = time;
    for (int i = 0; i < 3; ++i) {
        StepUp(up);
        StepDown(down);
    }
    (void)IsTimeEqual(up, down);
    return 0;
}
