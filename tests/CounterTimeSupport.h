// SPDX-License-Identifier: MIT
// Writing counter values in test tables, and showing one in a failure message.
#pragma once

#include "CounterTime.h"

#include <QByteArray>
#include <QMetaType>

Q_DECLARE_METATYPE(TCounterTime)

inline TCounterTime T(int h, int m, int s, int c)
{
    return TCounterTime{h, m, s, c};
}

// Every field as it stands, out-of-range ones too: "0:75:0.0".
inline QByteArray text(const TCounterTime &t)
{
    return QByteArray::number(t.Hours) + ':' + QByteArray::number(t.Minutes) + ':' + QByteArray::number(t.Seconds) + '.'
           + QByteArray::number(t.Hundredths);
}
