// SPDX-License-Identifier: MIT
#include "WindowTitles.h"

#include <QStringList>

namespace {
const QString kSeparator = QStringLiteral(" - ");

// Empty parts are dropped before joining, so a missing one leaves no stray separator: "", "talk",
// "Tickaro" gives "talk - Tickaro".
QString joined(std::initializer_list<QString> parts)
{
    QStringList kept;
    for (const QString &part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(kSeparator);
}
} // namespace

QString MainWindowTitle(const QString &timerName, const QString &phase)
{
    // The fixed last part keeps the title from being empty when phase and name both are.
    return joined({phase, timerName, QStringLiteral("Tickaro")});
}

QString TimerWindowTitle(const QString &base, const QString &timerName)
{
    return joined({base, timerName});
}

QString CaptionLineText(const QString &timerName, const QString &phase)
{
    return joined({phase, timerName});
}
