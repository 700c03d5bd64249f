// SPDX-License-Identifier: MIT
// The desktop notification of the count, when the option is on: shown when a rule's alarm
// sounds, at every countdown's end (alarm or not) and when a sequence's phase ends (not
// for short phases: kShortPhase), withdrawn when the user ends the alarm another way; its
// Stop, Add a Minute, Skip and Start act on the count.
#pragma once

#include "NoticeText.h"
#include "Sequence.h"

#include <QObject>
#include <QString>

class Notifier;
class TForm1;

class AlarmNotice : public QObject {
    Q_OBJECT
public:
    AlarmNotice(TForm1 &form, Notifier &notifier);

private:
    // The notices' sentences in the user's language.
    static NoticeWording wording();
    bool enabled() const;
    void onAlarmFired(bool timeIsUp);
    void onCountdownEnded();
    // "Time is up" (or the sequence's end); soundPlayed: the end's alarm sounded.
    void showEnd(bool soundPlayed);
    // The sound file that could not play at the alarm, and what sounded instead.
    void saySound(AlarmFacts &facts) const;
    void onPhaseEnded(const QString &label, qint64 length, qint64 ticks);
    // The phase end's notice, with the next phase as it stands now.
    void showPhaseEnd();

    TForm1 &m_form;
    Notifier &m_notifier;
    enum class Shown { None, Alarm, Phase };
    Shown m_shown = Shown::None;
    // The end's notice came with its alarm; the end itself follows at once.
    bool m_endShown = false;
    QString m_endedPhase; // the label of the phase whose end is shown
    SequencePlace m_noticePlace; // the phase that followed it
};
