// SPDX-License-Identifier: MIT
// The alarm notification's summary and body.
#include "NoticeText.h"

#include "SequenceBook.h"

namespace {

// The sentence with %1 and %2 filled in one pass: a part that holds "%2" stays as it is.
std::string fill(const std::string &sentence, const std::string &first, const std::string &second = {})
{
    std::string out;
    out.reserve(sentence.size() + first.size() + second.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        // A '%' at the very end, or before a character other than 1 or 2, is copied as it stands,
        // so "100%" and "%3" come out unchanged.
        if (sentence[i] == '%' && i + 1 < sentence.size() && (sentence[i + 1] == '1' || sentence[i + 1] == '2')) {
            out += sentence[i + 1] == '1' ? first : second;
            ++i;
            continue;
        }
        out += sentence[i];
    }
    return out;
}

std::string sequenceBody(const std::string &timerName, const std::string &sequenceName, const NoticeWording &wording)
{
    // With one part empty the sum is simply the other part, so no stray ": " is shown; with both
    // empty the body stays empty.
    if (timerName.empty() || sequenceName.empty())
        return timerName + sequenceName;
    return fill(wording.named, timerName, sequenceName);
}

} // namespace

NoticeText AlarmNoticeText(const AlarmFacts &facts, const NoticeWording &wording)
{
    NoticeText notice;
    // The last phase's countdown is the window's, but what ended is the sequence.
    if (facts.timeIsUp && !facts.lastPhase.empty()) {
        notice.summary = fill(wording.sequenceOver, facts.lastPhase);
        notice.body = sequenceBody(facts.timerName, facts.sequenceName, wording);
    } else {
        notice.summary = facts.timeIsUp ? wording.timeIsUp : wording.alarm;
        const std::string start = WrittenTime(facts.start);
        // The display's text goes in only while time is not up, for at zero the start time alone
        // tells which countdown ended. A stopwatch has no start time to name, so its sentences
        // leave it out.
        const std::string what = facts.countdown  ? facts.timeIsUp ? fill(wording.countdown, start)
                                                                   : fill(wording.countdownAt, start, facts.shown)
                                  : facts.timeIsUp ? wording.stopwatch
                                                  : fill(wording.stopwatchAt, facts.shown);
        notice.body = facts.timerName.empty() ? what : fill(wording.named, facts.timerName, what);
    }
    if (!facts.unplayedSound.empty()) {
        // The body can still be empty here, after a sequence with neither timer name nor sequence
        // name; a line break then would put a blank line first.
        if (!notice.body.empty())
            notice.body += '\n';
        notice.body +=
            fill(facts.themeInstead ? wording.themeInstead : wording.noSound, facts.unplayedSound, facts.soundTrouble);
    }
    return notice;
}

NoticeText PhaseNoticeText(const PhaseEndFacts &facts, const NoticeWording &wording)
{
    NoticeText notice;
    // The time shown is nextTime, passed in as the phase's length, so a waiting phase can show
    // what it has now instead of its full duration.
    notice.summary =
        fill(wording.phaseDone, facts.ended, PhaseWithTime(SequencePhase{facts.next, facts.nextTime, false}));
    notice.body = sequenceBody(facts.timerName, facts.sequenceName, wording);
    return notice;
}

bool PhaseEndPopsUp(std::int64_t endedLength, bool nextWaits, std::int64_t ticks) noexcept
{
    // The ticks matter for short phases: a 5 s phase (500) whose end came with two hours of ticks
    // (720000) passes the limit of 6000 and pops up.
    return nextWaits || endedLength >= kShortPhase || ticks >= kShortPhase;
}
