// SPDX-License-Identifier: MIT
#include "MaskEdit.h"

#include "Application.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

const char TMaskEdit::kInvalidInput[] =
    QT_TRANSLATE_NOOP("TMaskEdit", "Invalid input value.  Use escape key to abandon "
                                   "changes");
const QString TMaskEdit::InvalidInputMessage = QString::fromUtf8(kInvalidInput);

namespace {
const QString kMask = QStringLiteral("99:99:99.99;_");
constexpr int kDigitCount = 8;
// Where the eight digits stand in the shown form "00:00:00.00".
constexpr int kDigitPositions[kDigitCount] = {0, 1, 3, 4, 6, 7, 9, 10};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Eight positions of a text, a blank for every character the mask cannot show.
QString toPositions(const QString &text)
{
    QString result(kDigitCount, u' ');
    for (int i = 0; i < kDigitCount && i < text.size(); ++i) {
        if (isAsciiDigit(text.at(i)))
            result[i] = text.at(i);
    }
    return result;
}

bool fitsMask(const QString &text)
{
    if (text.size() > kDigitCount)
        return false;
    for (const QChar c : text) {
        if (!isAsciiDigit(c) && c != u' ')
            return false;
    }
    return true;
}

bool isEditKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut))
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}
} // namespace

TMaskEdit::TMaskEdit(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(kMask);
    m_atFocusIn = state();
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_updating)
            return;
        // An edit that reached a text shown without the mask (a paste from the context
        // menu) puts the field under the mask from now on.
        if (inputMask().isEmpty())
            showMasked(toPositions(text()));
        m_edited = true;
        m_modified = true;
    });
}

QString TMaskEdit::positions() const
{
    if (inputMask().isEmpty())
        return toPositions(text());
    const QString shown = displayText();
    QString digits(kDigitCount, u' ');
    for (int i = 0; i < kDigitCount; ++i) {
        const QChar c = kDigitPositions[i] < shown.size() ? shown.at(kDigitPositions[i]) : QChar(u'_');
        // The mask takes any decimal digit; the time text holds ASCII ones.
        if (c.isDigit())
            digits[i] = QChar(u'0' + c.digitValue());
    }
    return digits;
}

QString TMaskEdit::timeText() const
{
    if (!m_edited)
        return m_assigned;
    QString digits = positions();
    while (digits.endsWith(u' '))
        digits.chop(1);
    return digits;
}

void TMaskEdit::setTimeText(const QString &text)
{
    m_assigned = text;
    m_edited = false;
    m_modified = false;
    // The mask would shift or drop characters it cannot hold, so a text that does not
    // fit it is shown as it stands until the user edits it.
    if (fitsMask(text))
        showMasked(toPositions(text));
    else
        showRaw(text);
    // An assignment is the text Esc goes back to from now on.
    m_atFocusIn = state();
}

void TMaskEdit::showMasked(const QString &digits)
{
    const bool updating = std::exchange(m_updating, true);
    setInputMask(kMask);
    setText(QString());
    // Digit by digit into its position: setText() would close up the gaps.
    for (int i = 0; i < kDigitCount; ++i) {
        if (digits.at(i) == u' ')
            continue;
        setCursorPosition(kDigitPositions[i]);
        insert(QString(digits.at(i)));
    }
    setCursorPosition(0);
    m_updating = updating;
}

void TMaskEdit::showRaw(const QString &text)
{
    const bool updating = std::exchange(m_updating, true);
    setInputMask(QString());
    setMaxLength(32767);
    setText(text);
    setCursorPosition(0);
    m_updating = updating;
}

void TMaskEdit::switchToMask()
{
    const int cursor = cursorPosition();
    showMasked(toPositions(text()));
    setCursorPosition(cursor < kDigitCount ? kDigitPositions[cursor] : kDigitPositions[kDigitCount - 1] + 1);
}

bool TMaskEdit::isComplete() const
{
    const QString text = timeText();
    return text.size() == kDigitCount && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

TMaskEdit::State TMaskEdit::state() const
{
    const bool masked = !inputMask().isEmpty();
    return State{m_assigned, masked ? positions() : text(), masked, m_edited};
}

void TMaskEdit::restore(const State &state)
{
    m_assigned = state.assigned;
    m_edited = state.edited;
    m_modified = false;
    if (state.masked)
        showMasked(state.text);
    else
        showRaw(state.text);
    selectAll();
}

bool TMaskEdit::validateEdit()
{
    if (!m_edited || isComplete())
        return true;
    const bool complaining = std::exchange(m_complaining, true);
    setFocus(Qt::OtherFocusReason);
    QApplication::beep();
    TApplication::ShowException(tr(kInvalidInput));
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    // The cursor goes to the first position that still needs a digit.
    const QString digits = positions();
    const qsizetype gap = digits.indexOf(u' ');
    setCursorPosition(gap >= 0 ? kDigitPositions[gap] : 0);
    m_complaining = complaining;
    return false;
}

void TMaskEdit::focusInEvent(QFocusEvent *event)
{
    // Coming back from a message box or a menu is not entering the field anew.
    if (!m_complaining && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_atFocusIn = state();
    QLineEdit::focusInEvent(event);
}

void TMaskEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason: // another window, or a message box
    case Qt::PopupFocusReason:
        return;
    default:
        break;
    }
    // After the event that moved the focus is done: a message box shown from inside
    // the focus change would leave a pressed button half-clicked.
    if (m_modified && !m_complaining && !isComplete())
        QTimer::singleShot(0, this, &TMaskEdit::checkAfterFocusLeft);
}

void TMaskEdit::checkAfterFocusLeft()
{
    // The dialog closed, the focus came back, or the field was reset meanwhile.
    if (!isVisible() || !isEnabled() || hasFocus() || !m_modified || m_complaining)
        return;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window())
        return;
    validateEdit();
}

void TMaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_modified) {
        // Undo the changes and keep the key from the dialog, whose Esc would cancel it.
        restore(m_atFocusIn);
        event->accept();
        return;
    }
    if (inputMask().isEmpty() && !isReadOnly() && isEditKey(event))
        switchToMask();
    QLineEdit::keyPressEvent(event);
}
