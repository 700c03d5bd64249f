// SPDX-License-Identifier: MIT
// Reading a duration as people type it on the command line or send it over the bus.
#pragma once

#include "CounterTime.h"

#include <string>
#include <string_view>

// The result of reading a duration: the value, normalised (minutes and seconds 0..59,
// hundredths 0..99, hours 0..99), or a one-line reason why the text is not one.
struct DurationResult {
    bool ok = false;
    TCounterTime value{};
    std::string error; // empty when ok
};

// Accepts, with blanks around it ignored:
//   a bare number of seconds, with at most two fraction digits   90, 90.5
//   unit groups h, m, s in that order, each at most once, a fraction only on s
//                                                                 5m, 1h30m, 1h 30m 15s, 1.5s
//   M:SS or H:MM:SS, the first field unbounded, the others two digits below 60, with
//   an optional .h or .hh on the seconds                          10:00, 90:00, 0:05.5
// up to 99:59:59.99; zero is a duration. Everything else is refused with a reason that
// names the text. Numbers of any length are read without overflow.
DurationResult ParseDuration(std::string_view text);

// A countdown's start time: a duration as above, and not zero, which could never run (the
// shortest is a hundredth, "0.01s"). The command line and the bus read it alike.
DurationResult ParseCountdownStart(std::string_view text);
