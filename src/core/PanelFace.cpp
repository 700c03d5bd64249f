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

int ringStepsLeft(const PanelCount &count)
{
    return int((1.0 - CountdownDone(count)) * kRingSteps + 0.5);
}
} // namespace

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
