// SPDX-License-Identifier: MIT
#include "PanelFace.h"

#include <algorithm>

std::string PanelDigits(const TCounterTime &value)
{
    const std::int64_t minutes = std::max<std::int64_t>(TotalHundredths(value), 0) / 6000;
    if (minutes < 100)
        return std::to_string(minutes);
    return std::to_string(std::min<std::int64_t>(minutes / 60, 99)) + "h";
}

double CountdownDone(const PanelCount &count)
{
    if (!count.countdown)
        return 0.0;
    if (count.over)
        return 1.0;
    const std::int64_t start = TotalHundredths(count.start);
    if (start <= 0)
        return 1.0;
    const std::int64_t left = std::clamp<std::int64_t>(TotalHundredths(count.value), 0, start);
    return double(start - left) / double(start);
}

namespace {
constexpr int kRingSteps = 60;

// In sixtieths, a whole number of steps: the one under way and those after it. A step
// goes once the time left is below where it began, as a minute of the digits goes once
// the time left is below it, so that a step and a minute that end together change the
// picture once; at zero the last goes.
int ringStepsLeft(const PanelCount &count)
{
    const std::int64_t start = TotalHundredths(count.start);
    if (count.over || start <= 0)
        return 0;
    const std::int64_t left = std::clamp<std::int64_t>(TotalHundredths(count.value), 0, start);
    if (left == 0)
        return 0;
    const int steps = RingStepCount(count.start);
    return int(std::min<std::int64_t>(left * steps / start + 1, steps)) * (kRingSteps / steps);
}
} // namespace

int RingStepCount(const TCounterTime &start)
{
    const std::int64_t length = std::max<std::int64_t>(TotalHundredths(start), 0);
    for (int steps : {60, 30, 20, 15, 12, 10, 6, 5, 4, 3, 2})
        if (length >= std::int64_t(steps) * kMinRingStepSeconds * 100)
            return steps;
    return 1;
}

double RingDone(const PanelCount &count)
{
    if (!count.countdown)
        return 0.0;
    if (count.over)
        return 1.0;
    return double(kRingSteps - ringStepsLeft(count)) / kRingSteps;
}

PanelFace FacePanel(const PanelCount &count)
{
    PanelFace face;
    face.digits = PanelDigits(count.value);
    if (count.countdown && !count.over)
        face.ringSteps = ringStepsLeft(count);
    // As the display colours it: grey while stopped, whatever else holds.
    face.tone = !count.running  ? PanelTone::Stopped
                : count.over    ? PanelTone::Over
                : count.warning ? PanelTone::Warning
                                : PanelTone::Running;
    face.ringing = count.ringing;
    return face;
}
