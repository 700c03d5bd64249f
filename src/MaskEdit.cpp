// SPDX-License-Identifier: MIT
#include "MaskEdit.h"

namespace {
const QString kMask = QStringLiteral("99:99:99.99;_");
// Where the eight digits stand in the shown form "00:00:00.00".
constexpr int kDigitPositions[8] = {0, 1, 3, 4, 6, 7, 9, 10};
} // namespace

TMaskEdit::TMaskEdit(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(kMask);
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

QString TMaskEdit::timeText() const
{
    return m_edited ? maskedDigits() : m_assigned;
}

void TMaskEdit::setTimeText(const QString &text)
{
    m_assigned = text;
    m_edited = false;
    // The mask would shift or drop characters of anything but plain digits, so only
    // a text that fits it is shown through it; anything else is shown as it stands.
    bool digitsOnly = text.size() <= 8;
    for (const QChar c : text)
        digitsOnly = digitsOnly && c.isDigit() && c.unicode() < 128;
    if (digitsOnly) {
        setInputMask(kMask);
        setText(text);
    } else {
        setInputMask(QString());
        setText(text);
        setInputMask(kMask);
        // Re-applying the mask reformats the shown text; the assigned text stays
        // the field's value until the user edits it.
    }
}

QString TMaskEdit::maskedDigits() const
{
    const QString shown = displayText();
    QString digits;
    for (const int pos : kDigitPositions) {
        const QChar c = pos < shown.size() ? shown.at(pos) : QChar(u'_');
        digits.append(c.isDigit() ? c : QChar(u' '));
    }
    while (digits.endsWith(u' '))
        digits.chop(1);
    return digits;
}
