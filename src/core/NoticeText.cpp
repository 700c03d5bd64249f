// SPDX-License-Identifier: MIT
// The alarm notification's summary and body.
#include "NoticeText.h"

#include "SequenceBook.h"

NoticeText AlarmNoticeText(const AlarmFacts &facts)
{
    NoticeText notice;
    // The last phase's countdown is the window's, but what ended is the sequence.
    if (facts.timeIsUp && !facts.lastPhase.empty()) {
        notice.summary = facts.lastPhase + " done: the sequence is over";
        if (facts.timerName.empty() || facts.sequenceName.empty())
            notice.body = facts.timerName + facts.sequenceName;
        else
            notice.body = facts.timerName + ": " + facts.sequenceName;
    } else {
        notice.summary = facts.timeIsUp ? "Time is up" : "Alarm";
        std::string what = facts.countdown ? WrittenTime(facts.start) + " countdown" : std::string("Stopwatch");
        if (!facts.timeIsUp)
            what += (facts.countdown ? ", at " : " at ") + facts.shown;
        notice.body = facts.timerName.empty() ? what : facts.timerName + ": " + what;
    }
    if (!facts.unplayedSound.empty()) {
        if (!notice.body.empty())
            notice.body += '\n';
        notice.body += "Could not play " + facts.unplayedSound + ": " + facts.soundTrouble
                       + (facts.themeInstead ? ". The desktop's alarm sound played instead." : ". No sound played.");
    }
    return notice;
}

NoticeText PhaseNoticeText(const PhaseEndFacts &facts)
{
    NoticeText notice;
    notice.summary =
        facts.ended + " done: " + PhaseWithTime(SequencePhase{facts.next, facts.nextTime, false}) + " next";
    if (facts.timerName.empty() || facts.sequenceName.empty())
        notice.body = facts.timerName + facts.sequenceName;
    else
        notice.body = facts.timerName + ": " + facts.sequenceName;
    return notice;
}

bool PhaseEndPopsUp(std::int64_t endedLength, bool nextWaits, std::int64_t ticks) noexcept
{
    return nextWaits || endedLength >= kShortPhase || ticks >= kShortPhase;
}
