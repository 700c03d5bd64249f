// SPDX-License-Identifier: MIT
// The alarm's desktop notification, when the option is on: shown when a rule's alarm
// sounds or a sequence's phase ends, withdrawn when the user ends the alarm another way;
// its Stop, Add a Minute, Skip and Start act on the count.
#pragma once

#include <QObject>

class Notifier;
class TForm1;

class AlarmNotice : public QObject {
    Q_OBJECT
public:
    AlarmNotice(TForm1 &form, Notifier &notifier);

private:
    void onAlarmFired(bool timeIsUp);

    TForm1 &m_form;
    Notifier &m_notifier;
};
