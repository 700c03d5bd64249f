// SPDX-License-Identifier: MIT
// The steps of a user that a test plays in order: a command, or ticks handed over. A row
// lists them as values (`{kStartStop, handOver(150), kLap}`), never as words the test
// reads; each test plays the kinds it takes in its own way (a key, a menu item, a call).
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

struct UserStep {
    enum class Kind { StartStop, Start, Stop, Reset, Lap, AddMinute, Skip, Exit, Ticks, StartSequence };
    Kind kind = Kind::Ticks;
    qint64 ticks = 0; // Ticks: how many, a hundredth each
    QString sequence; // StartSequence: its text
};
using UserSteps = QList<UserStep>;
Q_DECLARE_METATYPE(UserSteps)

inline const UserStep kStartStop{UserStep::Kind::StartStop, 0, {}};
inline const UserStep kStart{UserStep::Kind::Start, 0, {}};
inline const UserStep kStop{UserStep::Kind::Stop, 0, {}};
inline const UserStep kReset{UserStep::Kind::Reset, 0, {}};
inline const UserStep kLap{UserStep::Kind::Lap, 0, {}};
inline const UserStep kAddMinute{UserStep::Kind::AddMinute, 0, {}};
inline const UserStep kSkip{UserStep::Kind::Skip, 0, {}}; // a sequence's phase ended now
inline const UserStep kExit{UserStep::Kind::Exit, 0, {}}; // the window closed, as Exit closes it

inline UserStep handOver(qint64 ticks)
{
    return UserStep{UserStep::Kind::Ticks, ticks, {}};
}

inline UserStep startSequence(const QString &text)
{
    return UserStep{UserStep::Kind::StartSequence, 0, text};
}
